// What a text button view needs of its label beyond showing and hiding: its text. The UI text
// element implements it.
#pragma once

#include <string>

class UITextLabel {
public:
    virtual ~UITextLabel() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& value) = 0;
};
