/*
 * Writes objective lines by index; text and colour are set together, so a reused line cannot keep
 * the colour of its last objective.
 */
#include "screens/ObjectivesPanel.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(ObjectivesPanel) {
    SKY_FIELD(objectiveLabels);
    SKY_FIELD(defaultColor);
    SKY_FIELD(completedColor);
}

void ObjectivesPanel::SetObjective(int index) {
    SetObjective(index, "", false);
}

void ObjectivesPanel::SetObjective(int index, const std::string& text, bool completed) {
    // With 3 labels, 0 to 2 pass. The sign is tested before the cast to size_t, which would turn
    // -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(objectiveLabels.size())) return;
    UIText* label = objectiveLabels[static_cast<size_t>(index)].get();
    if (!label) return;
    label->setText(text);
    label->setColor(completed ? completedColor : defaultColor);
}
