// The autopilot of the player's plane (engine option --autoplay): a control scheme that flies by
// pressing the HUD's buttons as a person would, through the button scheme, so everything the
// buttons drive (the plane, the HUD's pressed pictures, the overheat sound) runs as in play. It
// sees what a player sees: the enemies of its side, the turrets, the home field, the bonuses on
// the field, and what the mission asks (an AutoPilotGoal: where to fly, what to shoot, bomb or
// defend). It gets no help: no invulnerability, no extra bombs, the same cooling gun.
//
// Before there is a plane, it presses start on whatever waits for it (the objective screen);
// under --autoplay it first picks the plane a player has by the stored mission (planeByMission,
// indexed by the mission number), as the hangar would.
//
// Per physics step, with a plane, the first that applies:
//   repair   hurt (health below REPAIR_HEALTH) with no enemy plane close, or so hurt in a fight
//            within FIELD_FIGHT of a field of ours on a FlyTo goal: through the home field or a
//            repair crate, over the guns on the high road when badly hurt (LIMP_HEALTH)
//   rearm    out of bombs with bombing left to do and no enemy plane close: the same
//   run      heading east with bombs, a strike's target less than RUN_COMMIT ahead while a
//            big gun of theirs shells ours: the run is held and the stick let go, unless an
//            enemy plane the plane can beat (one that neither turns tighter nor flies faster)
//            is close: that one is fought first; so is a run on a bare hull less than
//            HULL_COMMIT ahead, shelling or not
//   shake    a fighter that turns tighter on its tail, nose on it: down low and on, under the
//            height the enemy's fighters keep to, while the field ahead leaves room, in a
//            mission won in the air (a Fight goal: nothing on the ground is left to them)
//   fight    an enemy plane (the one nearest the defended point, else the nearest) close, or
//            the mission won in the air (a Fight goal), or nothing else to do: chase the point
//            its bullets would meet it at, fire on it; a bomber from behind and a little above
//            (its bombs fall on whatever is under it), and over it once caught up with
//   hold     a strike on a target under two or more guns that shoot at planes, with an enemy
//            fighter up that is a match for the plane: it waits short of the guns' reach and
//            fights the fighter there, never chasing it over them, and flies its turns about
//            through once begun; not while a big gun of theirs shells something of ours
//   pick-up  a box waiting (FlyTo, nothing on the rope) with a fighter that is a match about it:
//            the fighter first, as every hit taken with the box on the rope wears it
//   goal     FlyTo: through the point, along the high road over a gun row on the way; Shoot:
//            chase and fire; Bomb: a bombing run on it, a stick of bombs on a long target; the
//            last target of a strike waits while the rest of the field is worth points, for
//            at most CLEAN_UP_TIME of work (trips to repair count a third), repairing sooner
//            meanwhile (SPARE_HEALTH); not while a tough fighter is up (HUNTER_ARMOR) or a big
//            gun shells ours, and no longer once badly hurt in a fight (REPAIR_HEALTH)
//   ground   the next ground target (ground units before buildings, the nearest home first;
//            a turret when it is all that is left): a bombing run, or a strafing dive without
//            bombs where the gun does the work
//   airship  its engines are fought as planes; the bare hull is bombed from above
//   cruise   level at cruise height toward the middle of the field
// Steering presses climb or dive until the nose is within AIM_CONE of the aim point; a turn
// about goes over the top unless the sky above is too short for the loop (holding off the guns,
// or defending against a fighter that is a match, the way is chosen only as the nose leaves the
// level, and a loop begun is flown through). Whatever it chases, a
// dive that would not pull out above the ground, or flight below SAFE_HEIGHT over the ground
// ahead, is turned back up first. Bombs go where they will land on the target: they fall at their
// gravity and drift along the nose at their speed from the height over it. Away from a strike's
// target, a bomb is also let go on any enemy on the ground it would land on, as a player would
// on the way (the last one only on a ground unit: the buildings can wait). A sky mine on the line
// of the nose is shot at, and one the plane would pass too close to is flown round. An aimed
// shell in reach ahead is chased down and shot where the burst will meet it; one it cannot
// shoot and would meet is flown round.
#pragma once

#include "combat/Fraction.h"
#include "core/Interval.h"
#include "crews/AutoPilotGoal.h"
#include "engine/core/Ref.h"
#include "player/ControlButtons.h"
#include "player/PlayerControl.h"

#include <unordered_map>
#include <vector>

class Airship;
class ExplosionBarrel;
class GameWorldSpace;
class Landscape;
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
    Interval height{-0.5f, 5.5f}; // where it fights: aim points are held inside
    float cruiseHeight = 0.5f;
    float attackRange = 9;
    float attackAngle = 12; // degrees, half-angle of the gun cone
    // The plane type it picks before the start of mission i (the stored mission number), as the
    // hangar would; empty or out of range keeps the stored plane.
    std::vector<int> planeByMission;

    // The stored mission number's key (the mission loader's).
    static constexpr const char* MISSION_KEY = "Mission";

    // Whether the run was started with --autoplay.
    static bool AutoplayRequested();
    // The plane flown for a mission: the wanted one if the medals buy it, else the dearest one
    // they do buy, as the hangar would allow. Prices are those of `planes`, indexed by type.
    static int AffordablePlane(int wanted, int medals, const std::vector<int>& prices);

    // The plane as the autopilot reads it in one step.
    struct Situation {
        engine::Vec3 position{0};
        engine::Vec3 forward{0, 0, 1};
        engine::Vec3 up{0, 1, 0};
        int bombs = 1;
        float health = 1;      // share of the armor left
        bool gunReady = true;  // false while the gun cools down
        float turnRadius = 3;  // of a full pitch command
        float speed = 6;       // along the nose, units per second
        float armor = 30;      // its full health
        bool carrying = false; // a box on its rope (the bomb bay is blocked meanwhile)
    };

    // What the autopilot would press this step; pure, for tests.
    struct Presses {
        int pitch = 0; // +1 climb, -1 dive, 0 neither
        bool fire = false;
        bool bomb = false;
    };
    Presses Decide(const Situation& plane) const;
    Presses Decide(engine::Vec3 position, engine::Vec3 forward, engine::Vec3 up,
                   int bombs = 1) const;

    static constexpr float LEAD = 6;      // units past a ground target it aims for
    static constexpr float LEVEL = 0.35f; // most |forward.y| a bomb is released at
    static constexpr float BOMB_TOLERANCE = 0.7f;
    static constexpr float HOME_APPROACH = 14;     // units from the home field it flies low
    static constexpr float HOME_HEIGHT = 1.5f;     // over the zone's centre, coming in to rearm
    static constexpr float AIM_CONE = 3;           // degrees: the nose counts as on the aim point
    static constexpr float SAFE_HEIGHT = 0.55f;    // least height over the ground ahead
    static constexpr float PULL_MARGIN = 0.75f;    // left over a dive's pull-out
    static constexpr float CEILING = 6.6f;         // the loop's top stays under it
    static constexpr float LOOP_BEGUN = 0.3f;      // |forward.y| of a turn about under way
    static constexpr float CLOSE = 12;             // an enemy plane this close comes first
    static constexpr float BOMBER_PASS_RANGE = 14; // a bomber met head on this close
    static constexpr float BOMBER_PASS = 3;        // is passed this far above or below
    static constexpr float BOMBER_ABOVE = 0.3f;    // a bomber chased is aimed at this high
    static constexpr float SHELL_NEAR = 4;         // an aimed shell is shot no nearer than this
    static constexpr float SHELL_WIDE = 0.6f;      // nor further off the nose's line
    static constexpr float SHELL_HUNT = 20;        // one this near ahead is chased down
    static constexpr float SHELL_CONE = 40;        // (degrees off the nose)
    static constexpr float SHELL_MISS = 2.8f;      // one passed closer than this is dodged
    static constexpr float SHELL_TIME = 0.7f;      // seconds ahead that pass is seen
    static constexpr float SHAKE_HEIGHT = 1.6f;    // over the ground, shaking one off the tail
    static constexpr float SHAKE_DEPTH = 4;        // and at most this far under its band
    static constexpr float SHAKE_ROOM = 25;        // with this much field ahead
    static constexpr float BOMBER_GAP = 2.5f;      // above it, and once this close
    static constexpr float BOMBER_OVER = 1.6f;     // this high, to pass over it
    static constexpr float THREAT_RANGE = 6;       // a fighter this close is fought at once
    static constexpr float TAIL_RANGE = 10;        // or this close behind, its nose on the plane
    static constexpr float REPAIR_HEALTH = 0.45f;  // off to repair, whoever is about
    static constexpr float HURT_HEALTH = 0.65f;    // off to repair when no enemy is close
    static constexpr float FIELD_FIGHT = 40;       // a fight this near a field of ours along
                                                   // the field breaks off to repair there
    static constexpr float RUN_IN = 14;            // a run starts this far west of its target
    static constexpr float GLIDE = 0.3f;           // steepest descent (drop per unit along z)
                                                   // toward a point flown through
    static constexpr float BULLET_SPEED = 28;      // for the lead on a moving target
    static constexpr float HIT_RADIUS = 0.6f;      // how close to the lead point a burst must pass
    static constexpr float HIT_SPREAD = 0.03f;     // and how much wider per unit of range
    static constexpr float BOMB_HEIGHT = 4;        // a bombing run's height over the target
    static constexpr float HULL_CLEARANCE = 2.6f;  // over an airship's hull to bomb its back
    static constexpr float GROUP_RANGE = 10;       // a group met head on this close
    static constexpr float GROUP_RADIUS = 4.0f;    // (fighters this near each other)
    static constexpr float GROUP_PASS = 2.2f;      // is passed this far above or below
    static constexpr float DODGE_RANGE = 3;        // a plane this close may be dodged
    static constexpr float DODGE_CLOSING = 8;      // when closing at least this fast: head on
    static constexpr float DODGE_TIME = 0.5f;      // seconds ahead a collision is seen
    static constexpr float DODGE_MISS = 1.3f;      // how close a pass counts as one
    static constexpr float MINE_MISS = 2.2f;       // a sky mine passed closer than this is dodged
    static constexpr float MINE_TIME = 0.8f;       // seconds ahead a mine's pass is seen
    static constexpr float MINE_WIDE = 1.0f;       // off the nose's line a mine is shot at
    static constexpr float STICK_SHARE = 0.3f;     // of the burst's reach counted on a strike
    static constexpr float LIMP_HEALTH = 0.3f;     // below it, a repair trip crosses guns high
    static constexpr float CLEAN_UP_TIME = 120;    // seconds spent on the rest of the field
                                                   // before the last target of a strike;
    static constexpr float SPARE_HEALTH = 0.8f;    // meanwhile it repairs below this
    static constexpr float HUNTER_ARMOR = 0.4f;    // of its armor: a fighter this tough up
                                                   // leaves no time for the clean-up
    static constexpr float HIGH_ROAD = 6.2f;       // over a gun row: above a nest's reach (10)
    static constexpr float GUN_BEHIND = 6;         // a gun passed this far still shoots
    static constexpr float RUN_COMMIT = 10;        // a strike's target this near ahead
    static constexpr float RUN_HEADING = 0.8f;     // (nose at least this much eastward)
                                                   // is bombed before any fight,
    static constexpr float HULL_COMMIT = 15;       // and so is a bare hull this near ahead
    static constexpr float HOLD_MARGIN = 3;        // short of the guns' reach, fighters are
                                                   // fought on this side of it
    static constexpr float HOLD_BACK = 8;          // and waited for this much further back,
    static constexpr float HOLD_LEG = 20;          // flying legs this long
    static constexpr float MATCH_ARMOR = 0.33f;    // of the plane's health, a match's least
    static constexpr int HOLD_GUNS = 2;            // guns over a target that make it wait
    static constexpr float PICKUP_CLEAR = 40;      // a match this near a box is fought first

    // The bomb's fall: units per second down and along the nose (a player bomb's, until a plane
    // with a launcher says otherwise).
    float bombGravity = 6;
    float bombSpeed = 2.5f;
    float bombSplash = 1; // how far its burst reaches

    void Init(Target* airplane) override;
    void Release() override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct Aim {
        engine::Vec3 point{0};
        bool precise = false; // a run or a pass: hold the nose on it
    };
    const Target* NearestPlane(engine::Vec3 from) const;
    // An enemy fighter close by or on the plane's tail, or none.
    const Target* Threat(const Situation& s) const;
    // The ground target to bomb next, or none; never the one standing at `spared`.
    const Target* GroundTarget(engine::Vec3 position, const engine::Vec3* spared = nullptr) const;
    const Target* Turret(engine::Vec3 position) const;
    const Airship* BareHull(engine::Vec3 position) const;
    const AObject* Home() const;
    // The side's field (the home field or a forward one) nearest along the field to `position`.
    const AObject* NearestField(engine::Vec3 position) const;
    const AObject* Crate(engine::Vec3 position) const; // the nearest repair crate
    AutoPilotGoal::Goal Goal() const;
    float Ground(float z) const;
    engine::Vec3 Velocity(const Target& t) const;
    static bool IsBomber(const Target& t); // a plane that carries bombs

    // The pieces of a decision.
    engine::Vec3 LeadPoint(const Target& t, engine::Vec3 from) const;
    bool OnTarget(const Situation& s, engine::Vec3 point, float range) const;
    Aim BombingRun(const Situation& s, engine::Vec3 target, float runHeight) const;
    // Toward a point to fly through (a crate, a drop point): straight at it when it lies ahead
    // at a glide the plane can hold, else out toward the middle of the field and about.
    Aim Approach(const Situation& s, engine::Vec3 point) const;
    bool BombLands(const Situation& s, engine::Vec3 target, float tolerance) const;
    // Whether a bomb let go now lands on some enemy on the ground (a unit, with unitsOnly),
    // whatever the plane is after; never on the one standing at `spared`.
    bool BombsSomething(const Situation& s, bool unitsOnly,
                        const engine::Vec3* spared = nullptr) const;
    // Whether the last target of a strike is spared while the rest of the field (planes, ground
    // units, guns) is worth points: its fall ends the mission. The clean-up ends after
    // CLEAN_UP_TIME, or when the plane is badly hurt.
    bool SparesLast(const Situation& s, const AutoPilotGoal::Goal& goal) const;
    // Whether an enemy fighter is up that takes HUNTER_ARMOR of the plane's armor to bring
    // down: no time to stay for the points.
    bool HunterAloft(const Situation& s) const;
    // Whether ground target `ground` is a vehicle it has a bomb for: in a mission won in the
    // air, bombed while no enemy plane is close.
    bool BombsAVehicle(const Situation& s, const Target& ground) const;
    // With loopThrough, a turn about once begun is not undone as the room for it changes.
    int Steer(const Situation& s, engine::Vec3 aim, bool precise, bool loopThrough = false) const;
    int PullUp(const Situation& s) const; // the press that brings the nose up
    // Whether fighter `t` sits on the plane's tail and turns tighter than it does, and the way
    // out from under it.
    bool OutTurns(const Situation& s, const Target& t) const;
    Aim ShakeOff(const Situation& s) const;
    int Dodge(const Situation& s) const; // the press that avoids a collision, or 0
    // Whether fighter `t`, met nose to nose, flies with another close by, and the height that
    // passes the group above or below (they turn after the plane one by one, from behind).
    bool GroupPass(const Situation& s, const Target& t, float& passY) const;
    bool TooLow(const Situation& s) const;
    // Whether the plane is on the last stretch of a run on a strike's target (RUN_COMMIT short
    // of it, till the last bomb that can reach it is gone) while a big gun shells ours: no
    // time for a fight then.
    bool OnTheRun(const Situation& s, const AutoPilotGoal::Goal& goal) const;
    // A bombing run on a bare hull, and whether a bomb let go now lands on it.
    Aim HullRun(const Situation& s, const Airship& hull, bool& bomb) const;
    // Whether the plane is on the last stretch of a run on a bare hull (HULL_COMMIT short of
    // it, till it has passed it): the hull bombs what the side holds while a fight goes on.
    bool OverTheHull(const Situation& s, const Airship& hull) const;
    // Whether plane `t` turns tighter or flies faster than the plane.
    static bool Outclasses(const Situation& s, const Target& t);

    // The hazards (HazardPicture): the enemy's tag, the mine on the nose's line, and the press
    // that keeps the plane off a mine, or 0.
    const std::string* EnemyTag() const;
    // Level along the high road toward `point` while a gun row lies on the way there, short of
    // the glide down to it; false when the way is clear.
    bool OverTheGuns(const Situation& s, engine::Vec3 point, Aim& aim) const;
    // Whether an enemy fighter (a plane without a bomb bay) that is a match for the plane is up
    // anywhere on the field: one that turns tighter or flies as fast, and takes a good share of
    // the plane's armor (MATCH_ARMOR) to bring down.
    bool MatchAloft(const Situation& s) const;
    // Whether a big gun of the enemy's still shells something of the side: no time to wait.
    bool Shelling() const;
    // On a strike whose target lies in or past the reach of the guns that shoot at planes, with
    // an enemy fighter up: the line on the home side of that reach the plane keeps to, and the
    // way from home to the guns (+1 or -1). Over the guns the flak and the fighter together
    // wear the plane down; short of them the fighter comes to it alone.
    bool HoldOffGuns(const Situation& s, const AutoPilotGoal::Goal& goal, float& line,
                     float& dir) const;
    // How far from a strike target's point a bomb may land and still reach it: a wide target
    // takes a stick of bombs in one pass.
    float StrikeTolerance(const AutoPilotGoal::Goal& goal) const;
    const ExplosionBarrel* MineAhead(const Situation& s) const;
    int MineDodge(const Situation& s) const;
    // The aimed shells (ShellWatch): whether one lies on the line of the nose, to be shot down,
    // and the press that keeps the plane out of one's path, or 0.
    bool ShellAhead(const Situation& s) const;
    // Where to aim to shoot down a shell in reach ahead, if there is one.
    bool ShellToShoot(const Situation& s, engine::Vec3& aim) const;
    int ShellDodge(const Situation& s) const;

    void PickPlane() const;
    void Hold(ControlButtons::Button* button);

    engine::Ref<Target> plane_;
    mutable engine::Ref<AObject> home_;
    mutable std::vector<engine::Ref<AObject>> fields_; // every field of the side, home first
    mutable bool homeSought_ = false;
    mutable engine::Ref<Landscape> landscape_;
    mutable engine::Ref<GameWorldSpace> world_;
    ControlButtons::Button* held_ = nullptr; // the steering button held now
    bool inCharge_ = false;                  // --autoplay or alwaysOn
    bool cooling_ = false;                   // holding fire until the gun has cooled
    float cleanUp_ = 0;                      // seconds the last target was spared so far
    // The enemies' last positions, for their speed, and their smoothed speeds: lists sorted by
    // the target's address, kept between steps so a step allocates nothing once they have grown.
    struct Seen {
        const Target* target;
        engine::Vec3 value;
    };
    template <class List> // a list of Seen, const or not
    static auto* Lookup(List& list, const Target* t);
    std::vector<Seen> lastSeen_;
    std::vector<Seen> seen_; // scratch: this step's
    std::vector<Seen> velocity_;
};
