// A small card with a title, a text and a close button (Return, Esc, a controller's A or Back):
// what an achievement means, say. Shows and hides its own view over whatever is on screen;
// closing raises onClosed, then hides it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "screens/FullScreenController.h"
#include "text/UIText.h"
#include "ui/UIButton.h"

#include <string>

class InfoDialog : public FullScreenController {
    SKY_COMPONENT(InfoDialog, FullScreenController)

public:
    static constexpr const char* TAG = "InfoDialog";

    engine::Event<InfoDialog&> onClosed;
    engine::Ref<UIText> titleText;
    engine::Ref<UIText> dialogText;
    engine::Ref<UIButton> closeButton;

    // The scene's dialog with these texts, shown; none when the scene has no dialog.
    static InfoDialog* Show(const std::string& title, const std::string& text);

    void Show();
    void Close();

    void OnBackKey() override { Close(); }
    bool IsModal() const override { return true; }
    void Start() override;

private:
    void OnCloseClicked(UIButton*) { Close(); }
};
