// The hangar: pages through the plane list with the left and right arrows, shows each plane's
// name and ratings and glides the hangar's camera anchor to its model. A plane the medals pay
// for (or any plane in debug mode) becomes the stored plane the moment it is shown; a dearer
// one shows its price with the medal icon and leaves the stored plane as it was, so the stored
// plane is the last affordable one looked at. The back key leaves the hangar.
//
// The stored plane index is not trusted: one outside the list (a shorter list, a hand-edited
// save) opens the hangar on the nearest plane of the list.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "player/AirplaneData.h"
#include "player/PlaneParams.h"
#include "screens/FullScreenController.h"
#include "screens/PlaneModel.h"
#include "text/UIText.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

#include <string>

class PlayerPlaneSelector : public FullScreenController {
    SKY_COMPONENT(PlayerPlaneSelector, FullScreenController)

public:
    engine::Ref<UIButton> leftButton;
    engine::Ref<UIButton> rightButton;
    engine::Ref<UIElement> infoIcon; // the medal beside a locked plane's price
    engine::Ref<UIText> info;
    engine::Ref<PlaneModel> planeModel;
    engine::Ref<PlaneParams> planeParams;
    // Shown in `info` for a plane that is flown (empty unless the scene sets one).
    std::string flyingText;
    // The hangar's own world (its camera, lights and models), active only while the hangar is
    // shown, so it costs nothing behind the other screens.
    engine::Ref<engine::GameObject> hangarView;
    int medalCount = 0; // read once, before the first frame
    int modelIndex = 0; // the plane on show

    AirplaneData* airplaneData() const { return airplaneData_.get(); }
    void SelectAirplane(int airplaneIndex, bool animate);

    void ViewWillAppear() override;
    // The view's showing shows every picture under it: the price's medal is put right again.
    void ViewDidAppear() override;
    void ViewDidDisappear() override;
    void OnBackKey() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLeft(UIButton*) { SelectAirplane(modelIndex - 1, true); }
    void OnRight(UIButton*) { SelectAirplane(modelIndex + 1, true); }

    engine::Ref<AirplaneData> airplaneData_;
    bool locked_ = false; // the plane on show is too dear
};
