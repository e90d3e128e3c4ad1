/*
 * Lets the player browse the hangar's planes and makes an unlocked one the plane to fly. Start
 * reads the plane list, the stored plane and the medal count, then SelectAirplane brings the
 * store, price text, model, parameters and arrows in line with one index. locked_ carries its
 * verdict over to ViewDidAppear, which shows the icon once the screen is up.
 */
#include "screens/PlayerPlaneSelector.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "player/Player.h"
#include "screens/ScreenStates.h"

#include <algorithm>

SKY_REFLECT(PlayerPlaneSelector) {
    SKY_FIELD(leftButton);
    SKY_FIELD(rightButton);
    SKY_FIELD(infoIcon);
    SKY_FIELD(info);
    SKY_FIELD(planeModel);
    SKY_FIELD(planeParams);
    SKY_FIELD(flyingText);
    SKY_FIELD(hangarView);
}

void PlayerPlaneSelector::Start() {
    if (UIButton* b = leftButton.get()) b->onClicked.Subscribe(this, &PlayerPlaneSelector::OnLeft);
    if (UIButton* b = rightButton.get())
        b->onClicked.Subscribe(this, &PlayerPlaneSelector::OnRight);
    airplaneData_ = AirplaneData::Find();
    modelIndex = Player::planeType();
    // SelectAirplane compares prices with this copy, not with the player's store.
    medalCount = Player::medalCount();
    // Without animation, so the hangar opens at the stored plane instead of gliding to it.
    SelectAirplane(modelIndex, false);
}

void PlayerPlaneSelector::OnDestroy() {
    if (UIButton* b = leftButton.get())
        b->onClicked.Unsubscribe(this, &PlayerPlaneSelector::OnLeft);
    if (UIButton* b = rightButton.get())
        b->onClicked.Unsubscribe(this, &PlayerPlaneSelector::OnRight);
}

void PlayerPlaneSelector::SelectAirplane(int airplaneIndex, bool animate) {
    const AirplaneData* planes = airplaneData_.get();
    // The clamp below needs at least one plane: a count of 0 would put its upper bound at -1,
    // under the lower one, which std::clamp does not allow.
    if (!planes || planes->count() == 0) return;
    // With 5 planes, 7 becomes 4 and -1 becomes 0.
    modelIndex = std::clamp(airplaneIndex, 0, planes->count() - 1);
    const AirplaneData::AirplaneInfo& plane = planes->airplaneList[static_cast<size_t>(modelIndex)];
    // Meeting the price exactly is enough: at a price of 10, 10 medals unlock the plane and 9 do
    // not. Debug mode unlocks whatever the count.
    locked_ = !(Game::debugMode() || medalCount >= plane.price);
    if (!locked_) {
        // Stored only when unlocked, so looking at a locked plane leaves the last unlocked choice
        // as the one to fly.
        Player::setPlaneType(modelIndex);
        if (UIText* t = info.get()) t->setText(flyingText);
        if (UIElement* icon = infoIcon.get()) icon->setShow(false);
    } else {
        if (UIText* t = info.get()) t->setText(std::to_string(plane.price));
        // Only while the hangar is on screen: a hidden screen's pictures stay hidden.
        if (UIElement* icon = infoIcon.get()) icon->setShow(show());
    }
    PlaneModel* model = planeModel.get();
    if (model) model->SetModel(modelIndex, animate);
    if (PlaneParams* p = planeParams.get())
        p->SetParams(plane.name, plane.armor, plane.speed, plane.attack);
    if (UIButton* b = leftButton.get()) b->setDisable(modelIndex == 0);
    // The model count sets the limit when the anchor is linked, so the right arrow stops at the
    // last plane with a model: with 4 models it is disabled at index 3.
    const int last = model ? model->modelCount() : planes->count();
    if (UIButton* b = rightButton.get()) b->setDisable(modelIndex + 1 >= last);
}

// The hangar's world goes on before the screen appears, and off only once it has gone, so the
// screen is not seen without it.
void PlayerPlaneSelector::ViewWillAppear() {
    if (engine::GameObject* world = hangarView.get()) world->SetActive(true);
}

void PlayerPlaneSelector::ViewDidAppear() {
    FullScreenController::ViewDidAppear();
    // Start may select a locked plane while the screen is still hidden, which leaves the icon off;
    // this catches up.
    if (UIElement* icon = infoIcon.get()) icon->setShow(locked_);
}

void PlayerPlaneSelector::ViewDidDisappear() {
    if (engine::GameObject* world = hangarView.get()) world->SetActive(false);
}

void PlayerPlaneSelector::OnBackKey() {
    ScreenStates::Back(*this);
}
