#include "player/PlaneParams.h"

SKY_REFLECT(PlaneParams) {
    r.Field("armorBar", &PlaneParams::armorBar);
    r.Field("speedBar", &PlaneParams::speedBar);
    r.Field("attackBar", &PlaneParams::attackBar);
    r.Field("planeNameLabel", &PlaneParams::planeNameLabel);
    r.Validator([](const PlaneParams& p, std::vector<std::string>& problems) {
        if (!p.armorBar.get()) problems.push_back("armorBar: the panel has no armor bar");
        if (!p.speedBar.get()) problems.push_back("speedBar: the panel has no speed bar");
        if (!p.attackBar.get()) problems.push_back("attackBar: the panel has no attack bar");
        if (!p.planeNameLabel.get())
            problems.push_back("planeNameLabel: the panel has no label for the plane's name");
    });
}

void PlaneParams::SetParams(const std::string& planeName, int armor, int speed, int attack) {
    if (UIText* label = planeNameLabel.get()) label->setText(planeName);
    if (UIParamBar* bar = armorBar.get()) bar->SetValue(armor);
    if (UIParamBar* bar = speedBar.get()) bar->SetValue(speed);
    if (UIParamBar* bar = attackBar.get()) bar->SetValue(attack);
}
