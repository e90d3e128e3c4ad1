// The pilot of an enemy (or neutral) plane. Every physics step it decides one of three flight
// commands (full pitch up, full pitch down, straight), whether to fire the machine gun and
// whether to drop a bomb:
//   - target: every DELAY-th step the most valuable enemy (highest armor class) whose distance
//     lies within `vision`; the current target wins ties and is kept while it stays in vision;
//   - aim point: the mirrored point (0, -y, z) when outside the `height` band, else the target
//     (raised by its climb), else the commander's attack point;
//   - pitch: toward the aim point, with the sign of (own up . direction to it), until the nose
//     is within acos(DIRECTION_RATIO) ~ 18 degrees of it, then straight;
//   - gun: at the first enemy closer than `attackRange` within `attackAngle` of the nose;
//   - bomb: at the first enemy more than MIN_DROP_HEIGHT below whose z is within
//     DROP_BOMB_RANGE of the point one unit ahead.
#pragma once

#include "combat/Airplane.h"
#include "combat/Target.h"
#include "core/Interval.h"
#include "crews/Junior.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// One decision of a pilot, to be handed to its plane.
struct PilotCommand {
    // (0, +1, 0) pitch up, (0, -1, 0) pitch down, zero straight: the flight model's Move.
    engine::Vec3 move{0};
    bool fire = false;
    bool dropBomb = false;
};

// The plane as the pilot sees it in one step.
struct PilotView {
    engine::Vec3 position{0};
    engine::Vec3 forward{0, 0, 1}; // unit
    engine::Vec3 up{0, 1, 0};      // unit
    bool gunReady = false;
    bool bombReady = false;
};

class Pilot : public Junior {
    SKY_COMPONENT(Pilot, Junior)

public:
    static constexpr float MIN_DISTANCE = 3.0f;
    static constexpr float DROP_BOMB_RANGE = 0.5f;
    static constexpr float MIN_DROP_HEIGHT = 3.6f;
    // Cosine of the cone in which the nose counts as on the aim point (about 18 degrees).
    static constexpr float DIRECTION_RATIO = 0.95f;
    static constexpr int DELAY = 10;
    // Room kept between the lowest a pilot may sink (a turn radius under its band) and the
    // ground's top.
    static constexpr float MIN_CLEARANCE = 0.5f;

    // The plane it flies; scene data. Its own body is skipped when the pilot looks for targets.
    engine::Ref<Airplane> airplane;

    engine::Ref<Target> target;
    Interval vision{5, 20};
    float attackRange = 10;
    float attackAngle = 15; // degrees, half-angle of the gun cone
    Interval height{-5, 5};
    // Factors that mirror a position in height: the aim point when outside the band.
    engine::Vec3 reverseVector{0, -1, 1};

    // One decision step: revises the target on every DELAY-th call (the first included), then
    // steers and tests the gun and the bomb. Changes only `target` and the tick; the caller
    // applies the command. Without a commander the pilot sees no enemies and has no attack point:
    // it flies straight (unless it is outside the height band) and never fires.
    PilotCommand Step(const PilotView& plane);

    // The pitch rule on its own: the command that turns a plane at `position` with nose
    // `forward` and up `up` toward `aim`, or straight once the nose is within the cone.
    static engine::Vec3 SteerToward(engine::Vec3 position, engine::Vec3 forward, engine::Vec3 up,
                                    engine::Vec3 aim);

    // The flight command of this step (the aim point, then SteerToward).
    virtual engine::Vec3 UpdateBehaviour(engine::Vec3 airplanePosition,
                                         engine::Vec3 airplaneDirection);
    // Sets `target` to the result of the search around the plane.
    virtual void UpdateTarget(engine::Vec3 airplanePosition);

    void FixedUpdate() override;

protected:
    // The aim point outside the height band, or none (false) inside it.
    bool OutsideBand(engine::Vec3 p, engine::Vec3& aim) const;
    engine::Vec3 planeUp() const { return up_; }
    // The commander's attack point; one unit straight ahead (so: straight on) without one.
    engine::Vec3 AttackPoint(engine::Vec3 p, engine::Vec3 forward) const;
    // The target search around `centre`, starting from the current target.
    Target* Search(engine::Vec3 centre) const;
    bool ShouldFire(engine::Vec3 p, engine::Vec3 forward) const;
    bool ShouldDropBomb(engine::Vec3 p, engine::Vec3 forward) const;

private:
    engine::Vec3 up_{0, 1, 0}; // the plane's up in the running step, for the pitch sign
};
