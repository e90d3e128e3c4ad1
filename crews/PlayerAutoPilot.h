// The autopilot of the player's plane (engine option --autoplay): a control scheme that flies by
// pressing the HUD's buttons as a person would, through the button scheme, so everything the
// buttons drive (the plane, the HUD's pressed pictures, the overheat sound) runs as in play.
// It steers by the AI pilot's rules against the nearest enemy of the player's side: enemy
// planes first, else the nearest ground target, flown over at cruise height and bombed.
//
// Before there is a plane, it presses start on whatever waits for it (the objective screen).
//
// Per physics step, with a plane:
//   aim     outside `height`: the point mirrored in height (0, -y, z), as a pilot's; else the
//           nearest enemy plane; else (0, cruiseHeight, z) over the nearest ground target
//   steer   Pilot::SteerToward: climb held, dive held, or both released (straight)
//   fire    held while an enemy is within attackRange and attackAngle of the nose
//   bomb    clicked while a ground target lies more than MIN_DROP_HEIGHT below and within
//           DROP_BOMB_RANGE of the point one unit ahead (the pilot's bomb rule)
#pragma once

#include "combat/Fraction.h"
#include "core/Interval.h"
#include "engine/core/Ref.h"
#include "player/ControlButtons.h"
#include "player/PlayerControl.h"

class PlayerControlController;

class PlayerAutoPilot : public PlayerControl {
    SKY_COMPONENT(PlayerAutoPilot, PlayerControl)

public:
    engine::Ref<PlayerControlController> controller; // takes the chosen scheme's place
    engine::Ref<PlayerControl> buttonScheme;         // the scheme its presses go through
    // The player's side; unset, the side tagged as the plane is (found at each spawn).
    engine::Ref<Fraction> fraction;
    // On without --autoplay too (test scenes, tests); off, it takes charge only under it.
    bool alwaysOn = false;
    Interval height{-0.5f, 5.5f};
    float cruiseHeight = 0.5f;
    float attackRange = 9;
    float attackAngle = 12; // degrees, half-angle of the gun cone

    // Whether the run was started with --autoplay.
    static bool AutoplayRequested();

    // What the autopilot would press this step for a plane at `position`; pure, for tests.
    struct Presses {
        int pitch = 0; // +1 climb, -1 dive, 0 neither
        bool fire = false;
        bool bomb = false;
    };
    Presses Decide(engine::Vec3 position, engine::Vec3 forward, engine::Vec3 up) const;

    void Init(Target* airplane) override;
    void Release() override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    const Target* Nearest(engine::Vec3 position, bool aircraft) const;
    void Hold(ControlButtons::Button* button);

    engine::Ref<Target> plane_;
    ControlButtons::Button* held_ = nullptr; // the steering button held now
    bool inCharge_ = false;                  // --autoplay or alwaysOn
};
