// The hangar's panel of a plane's display ratings: its name and three bars of lit segments
// (armor, speed, attack), filled by the plane selector from the plane list.
#pragma once

#include "text/UIText.h"
#include "ui/UIContainer.h"
#include "ui/UIParamBar.h"

#include <string>

class PlaneParams : public UIContainer {
    SKY_COMPONENT(PlaneParams, UIContainer)

    engine::Ref<UIParamBar> armorBar;
    engine::Ref<UIParamBar> speedBar;
    engine::Ref<UIParamBar> attackBar;
    engine::Ref<UIText> planeNameLabel;

    void SetParams(const std::string& planeName, int armor, int speed, int attack);
};
