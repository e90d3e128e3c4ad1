// The autopilot of the player's plane (engine option --autoplay): a control scheme that flies by
// pressing the HUD's buttons as a person would, through the button scheme, so everything the
// buttons drive (the plane, the HUD's pressed pictures, the overheat sound) runs as in play.
// It steers by the AI pilot's rules: enemy planes first; else a ground target, flown over level
// at cruise height and bombed where the bomb will land on it; out of bombs, it goes home to the
// support zone of its side to rearm.
//
// Ground targets are the enemies below the height band: ground units before buildings, and of
// each the one nearest the home field (the one that threatens it most; without a home field,
// the one nearest the plane).
//
// Before there is a plane, it presses start on whatever waits for it (the objective screen).
//
// Per physics step, with a plane:
//   aim     out of bombs with a ground target left and a home field: low over the zone once
//           within HOME_APPROACH of it, else (0, cruiseHeight, home z); otherwise outside
//           `height` the point mirrored in height (0, -y, z), as a pilot's; else the nearest
//           enemy plane; else the ground target: (0, cruiseHeight, its z) from afar, and
//           within LEAD of it a point LEAD past it, so the plane passes over it level
//   steer   Pilot::SteerToward: climb held, dive held, or both released (straight)
//   fire    held while an enemy is within attackRange and attackAngle of the nose
//   bomb    clicked while the plane flies about level (|forward.y| < LEVEL) more than
//           MIN_DROP_HEIGHT over the ground target and a bomb released now would land within
//           BOMB_TOLERANCE of it: it falls at its gravity and drifts along the nose at its
//           speed, from the height over the target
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
    // Presses start on the objective card for the player; off, the player starts the mission
    // and the autopilot takes over the plane that comes.
    bool pressesStart = true;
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
    Presses Decide(engine::Vec3 position, engine::Vec3 forward, engine::Vec3 up,
                   int bombs = 1) const;

    static constexpr float LEAD = 6;      // units past a ground target it aims for
    static constexpr float LEVEL = 0.35f; // most |forward.y| a bomb is released at
    static constexpr float BOMB_TOLERANCE = 0.7f;
    static constexpr float HOME_APPROACH = 14; // units from the home field it flies low
    static constexpr float HOME_HEIGHT = 1.5f; // over the zone's centre, coming in to rearm

    // The bomb's fall: units per second down and along the nose (a player bomb's, until a plane
    // with a launcher says otherwise).
    float bombGravity = 6;
    float bombSpeed = 2.5f;

    void Init(Target* airplane) override;
    void Release() override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    const Target* Nearest(engine::Vec3 position, bool aircraft) const;
    // The ground target to bomb next, or none.
    const Target* GroundTarget(engine::Vec3 position) const;
    // The support zone of the player's side, looked up on first use.
    const AObject* Home() const;
    void Hold(ControlButtons::Button* button);

    engine::Ref<Target> plane_;
    mutable engine::Ref<AObject> home_;
    mutable bool homeSought_ = false;
    ControlButtons::Button* held_ = nullptr; // the steering button held now
    bool inCharge_ = false;                  // --autoplay or alwaysOn
};
