// The way to the home field (a PlayerSupport, which repairs and reloads): shown exactly while the
// player's plane has no bombs left. It follows the plane the support was given: the launcher's
// count reaching 0 takes an arrow and joins the marks; a reload above 0 leaves and gives the
// arrow back, once.
#pragma once

#include "combat/BombLauncher.h"
#include "player/PlayerSupport.h"
#include "screens/Mark.h"

class SupportMark : public Mark {
    SKY_COMPONENT(SupportMark, Mark)

public:
    engine::Ref<PlayerSupport> playerSupport;
    engine::Ref<BombLauncher> bombLauncher; // the current plane's, or none

    void UpdatePosition(engine::Vec3 point, engine::Vec3 direction) override {
        PlaceAtEdge(point, direction);
    }
    void SetVisibility(bool visible) override;

    void Start() override;

private:
    void OnAirplaneSet(Airplane* plane);
    void OnAmmoCountUpdated(BombLauncher& launcher, int count);
};
