// A column of objective lines: each line a text, drawn in completedColor once its objective is
// met, else in defaultColor. Indexes past the last line are ignored.
#pragma once

#include "engine/core/Ref.h"
#include "text/UIText.h"
#include "ui/UIContainer.h"

#include <string>
#include <vector>

class ObjectivesPanel : public UIContainer {
    SKY_COMPONENT(ObjectivesPanel, UIContainer)

public:
    std::vector<engine::Ref<UIText>> objectiveLabels;
    engine::Color defaultColor{1, 1, 1, 1};
    engine::Color completedColor{1, 1, 1, 1};

    // Clears line `index`.
    void SetObjective(int index);
    void SetObjective(int index, const std::string& text, bool completed);
};
