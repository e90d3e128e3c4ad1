/*
 * Copies one plane's name and ratings into the panel's label and bars.
 */
#include "player/PlaneParams.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(PlaneParams) {
    SKY_FIELD(armorBar).Required("the panel has no armor bar");
    SKY_FIELD(speedBar).Required("the panel has no speed bar");
    SKY_FIELD(attackBar).Required("the panel has no attack bar");
    SKY_FIELD(planeNameLabel).Required("the panel has no label for the plane's name");
}

// Each widget is checked on its own, so an unset reference skips just that part. The ratings are
// passed on unscaled; fitting them to the segments is left to the bars.
void PlaneParams::SetParams(const std::string& planeName, int armor, int speed, int attack) {
    if (UIText* label = planeNameLabel.get()) label->setText(planeName);
    if (UIParamBar* bar = armorBar.get()) bar->SetValue(armor);
    if (UIParamBar* bar = speedBar.get()) bar->SetValue(speed);
    if (UIParamBar* bar = attackBar.get()) bar->SetValue(attack);
}
