#include "crews/PlayerAutoPilot.h"

#include "combat/Airplane.h"
#include "combat/Airship.h"
#include "combat/AirshipEngine.h"
#include "combat/BigCannon.h"
#include "combat/Bomb.h"
#include "combat/BombLauncher.h"
#include "combat/ExplosionBarrel.h"
#include "combat/MachineGun.h"
#include "combat/Turret.h"
#include "combat/Unit.h"
#include "core/Game.h"
#include "crews/HazardPicture.h"
#include "crews/ShellWatch.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "flight/PlaneMovementExt.h"
#include "player/AirplaneData.h"
#include "player/Player.h"
#include "player/PlayerControlController.h"
#include "player/PlayerSupport.h"
#include "player/RestoreKit.h"
#include "player/StartPrompt.h"
#include "world/GameWorldSpace.h"
#include "world/Landscape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

SKY_REFLECT(PlayerAutoPilot) {
    SKY_FIELD(controller).Required("the autopilot takes the place of a scheme there");
    SKY_FIELD(buttonScheme);
    SKY_FIELD(fraction);
    SKY_FIELD(alwaysOn);
    SKY_FIELD(height);
    SKY_FIELD(cruiseHeight);
    SKY_FIELD(attackRange);
    SKY_FIELD(pressesStart);
    SKY_FIELD(attackAngle);
    SKY_FIELD(planeByMission);
    r.Validator([](const PlayerAutoPilot& a, std::vector<std::string>& problems) {
        if (!a.buttonScheme.get() || a.buttonScheme.get() == &a)
            problems.push_back("buttonScheme: the autopilot presses through the button scheme");
        if (!(a.height.min <= a.cruiseHeight && a.cruiseHeight <= a.height.max))
            problems.push_back("cruiseHeight: must lie inside height, or it flies in waves");
        for (size_t i = 0; i < a.planeByMission.size(); ++i)
            if (a.planeByMission[i] < 0)
                problems.push_back("planeByMission/" + std::to_string(i) +
                                   ": a plane type is 0 or above");
    });
}

namespace {
using engine::Vec3;

float Length(Vec3 v) {
    return glm::length(v);
}
} // namespace

bool PlayerAutoPilot::AutoplayRequested() {
    const auto& f = engine::RunReport::fields();
    auto it = f.find("autoplay");
    return it != f.end() && it->is_boolean() && it->get<bool>();
}

void PlayerAutoPilot::Awake() {
    if (!alwaysOn && !AutoplayRequested()) return;
    inCharge_ = true;
    if (AutoplayRequested()) PickPlane();
    // Put in place of the scheme the controller would choose, so the next spawn initialises
    // the autopilot whatever scheme the save holds.
    PlayerControlController* c = controller.get();
    if (!c || c->playerControls.empty()) return;
    int index = c->SchemeIndex(PlayerControlController::playerControlType());
    c->playerControls[static_cast<size_t>(index)] = this;
}

int PlayerAutoPilot::AffordablePlane(int wanted, int medals, const std::vector<int>& prices) {
    int best = 0; // the first plane is free
    const int last = std::min(wanted, static_cast<int>(prices.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (prices[static_cast<size_t>(i)] <= medals &&
            prices[static_cast<size_t>(i)] >= prices[static_cast<size_t>(best)])
            best = i;
    return best;
}

void PlayerAutoPilot::PickPlane() const {
    engine::KeyValueStore& store = engine::Store();
    if (!store.HasKey(MISSION_KEY)) return;
    const int mission = store.GetInt(MISSION_KEY);
    if (mission < 0 || mission >= static_cast<int>(planeByMission.size())) return;
    int plane = planeByMission[static_cast<size_t>(mission)];
    // A locked plane is no choice: the hangar sells it for its price only.
    const AirplaneData* list = Game::debugMode() ? nullptr : AirplaneData::Find();
    if (list) {
        std::vector<int> prices;
        for (const AirplaneData::AirplaneInfo& info : list->airplaneList)
            prices.push_back(info.price);
        plane = AffordablePlane(plane, Player::medalCount(), prices);
    }
    Player::setPlaneType(plane);
    // The campaign script shows which plane each mission was flown in.
    if (list && plane < list->count())
        engine::RunReport::Set("plane", list->airplaneList[static_cast<size_t>(plane)].name);
    else
        engine::RunReport::Set("plane", plane);
}

void PlayerAutoPilot::Init(Target* airplane) {
    plane_ = airplane;
    cooling_ = false;
    cleanUp_ = 0;
    // In the mission scene the sides come with the mission, after the player was made.
    if (!fraction.get() && airplane) fraction = Fraction::Find(airplane->gameObject().tag());
    // The fall of this plane's own bombs.
    const auto* plane = dynamic_cast<const Airplane*>(airplane);
    const BombLauncher* launcher = plane ? plane->bombLauncher.get() : nullptr;
    if (const auto* bomb = launcher ? dynamic_cast<const Bomb*>(launcher->mount.get()) : nullptr) {
        if (bomb->gravity > 0) bombGravity = bomb->gravity;
        bombSpeed = bomb->speed;
        bombSplash = bomb->splashRange;
    }
    if (PlayerControl* scheme = buttonScheme.get()) scheme->Init(airplane);
}

void PlayerAutoPilot::Release() {
    plane_ = nullptr;
    held_ = nullptr;
    if (PlayerControl* scheme = buttonScheme.get()) scheme->Release();
}

// --- what it sees ---------------------------------------------------------------------------

const Target* PlayerAutoPilot::NearestPlane(Vec3 from) const {
    const Fraction* side = fraction.get();
    if (!side) return nullptr;
    const Target* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : side->enemies()) {
        const Target* t = ref.get();
        if (!t || !t->isAlive() || t->armor.type != Armor::Type::Aircraft) continue;
        float d = Length(t->position() - from);
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

const AObject* PlayerAutoPilot::Crate(Vec3 position) const {
    const AObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    // Every step: from the list of kits, not by a scan; a tie goes to the first in the scene.
    const RestoreKit* bestKit = nullptr;
    for (const RestoreKit* kit : RestoreKit::existing()) {
        if (!kit->gameObject().activeInHierarchy()) continue;
        const float d = Length(kit->position() - position);
        if (d < bestDistance ||
            (d == bestDistance && bestKit && RestoreKit::InSceneOrder(*kit, *bestKit))) {
            bestDistance = d;
            bestKit = kit;
        }
    }
    best = bestKit;
    return best;
}

const AObject* PlayerAutoPilot::Home() const {
    const Fraction* side = fraction.get();
    // Sought once the side is known: in a mission it comes after the autopilot was made.
    if (!homeSought_ && side) {
        homeSought_ = true;
        for (PlayerSupport* zone : engine::Runtime::Current().FindObjectsOfType<PlayerSupport>())
            if (zone->tag() == side->tag()) {
                if (!home_.get()) home_ = zone;
                fields_.emplace_back(zone);
            }
    }
    return home_.get();
}

const AObject* PlayerAutoPilot::NearestField(Vec3 position) const {
    // A forward field (a mission's own, nearer the fighting) saves the flight home.
    const AObject* best = Home();
    float bestDistance = best ? std::abs(best->position().z - position.z) : 0;
    for (const auto& ref : fields_) {
        const AObject* zone = ref.get();
        if (!zone || !zone->gameObject().activeInHierarchy()) continue;
        const float d = std::abs(zone->position().z - position.z);
        if (d < bestDistance) {
            bestDistance = d;
            best = zone;
        }
    }
    return best;
}

namespace {
// Whether `t` is the target standing at `spared` (a goal names its target by its position).
bool IsSpared(const Target& t, const Vec3* spared) {
    return spared && Length(t.position() - *spared) < 0.01f;
}
} // namespace

const Target* PlayerAutoPilot::GroundTarget(Vec3 position, const Vec3* spared) const {
    const Fraction* side = fraction.get();
    if (!side) return nullptr;
    const AObject* home = Home();
    const Vec3 from = home ? home->position() : position;
    const Target* best = nullptr;
    bool bestIsUnit = false;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : side->enemies()) {
        const Target* t = ref.get();
        if (!t || !t->isAlive() || t->armor.type == Armor::Type::Aircraft) continue;
        if (t->position().y >= height.min) continue; // airships are fought in the air
        if (IsSpared(*t, spared)) continue;
        const bool unit = dynamic_cast<const Unit*>(t) != nullptr;
        const float d = home ? std::abs(t->position().z - from.z) : Length(t->position() - from);
        // Units first, then the nearest.
        if (!best || (unit != bestIsUnit ? unit : d < bestDistance)) {
            best = t;
            bestIsUnit = unit;
            bestDistance = d;
        }
    }
    return best;
}

const Target* PlayerAutoPilot::Turret(Vec3 position) const {
    const Fraction* side = fraction.get();
    const Fraction* enemy = side ? side->enemy.get() : nullptr;
    if (!enemy) return nullptr;
    const AObject* home = Home();
    const Vec3 from = home ? home->position() : position;
    const ::Turret* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    // Every step: from the list of turrets, not by a scan; a tie goes to the first in the scene.
    for (const ::Turret* t : ::Turret::existing()) {
        if (!t->gameObject().activeInHierarchy() || !t->isAlive() || t->tag() != enemy->tag())
            continue;
        const float d = std::abs(t->position().z - from.z);
        if (d < bestDistance || (d == bestDistance && best && ::Turret::InSceneOrder(*t, *best))) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

const Airship* PlayerAutoPilot::BareHull(Vec3 position) const {
    const Fraction* side = fraction.get();
    if (!side) return nullptr;
    const Airship* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : side->enemies()) {
        const auto* hull = dynamic_cast<const Airship*>(ref.get());
        if (!hull || !hull->isAlive()) continue;
        bool engines = false;
        for (const auto& other : side->enemies()) {
            const auto* e = dynamic_cast<const AirshipEngine*>(other.get());
            engines = engines || (e && e->isAlive() && e->airship.get() == hull);
        }
        const float d = Length(hull->position() - position);
        if (!engines && d < bestDistance) {
            bestDistance = d;
            best = hull;
        }
    }
    return best;
}

AutoPilotGoal::Goal PlayerAutoPilot::Goal() const {
    // Every step: from the list of goals, not by a scan that casts every component.
    const AutoPilotGoal* g = AutoPilotGoal::FirstInScene(
        [](const AutoPilotGoal& c) { return c.CurrentGoal().kind != AutoPilotGoal::Kind::None; });
    return g ? g->CurrentGoal() : AutoPilotGoal::Goal{};
}

float PlayerAutoPilot::Ground(float z) const {
    if (!landscape_.get()) landscape_ = Landscape::Find();
    if (!world_.get()) world_ = GameWorldSpace::Find();
    const Landscape* l = landscape_.get();
    return l ? l->GetHeight({0, 0, z}) : -std::numeric_limits<float>::max();
}

template <class List>
auto* PlayerAutoPilot::Lookup(List& list, const Target* t) {
    auto it = std::lower_bound(list.begin(), list.end(), t, [](const Seen& s, const Target* k) {
        return std::less<const Target*>()(s.target, k);
    });
    return it != list.end() && it->target == t ? &*it : nullptr;
}

Vec3 PlayerAutoPilot::Velocity(const Target& t) const {
    // A plane flies at its speed along its nose; anything else as it was seen to move.
    if (const auto* plane = dynamic_cast<const Airplane*>(&t))
        if (const PlaneMovementExt* m = plane->movement.get()) return t.forward() * m->speed;
    const Seen* v = Lookup(velocity_, &t);
    return v ? v->value : Vec3(0);
}

bool PlayerAutoPilot::IsBomber(const Target& t) {
    const auto* plane = dynamic_cast<const Airplane*>(&t);
    const BombLauncher* launcher = plane ? plane->bombLauncher.get() : nullptr;
    return launcher && launcher->maxBombCount > 0;
}

// --- the pieces of a decision ---------------------------------------------------------------

Vec3 PlayerAutoPilot::LeadPoint(const Target& t, Vec3 from) const {
    const float flight = Length(t.position() - from) / BULLET_SPEED;
    return t.position() + Velocity(t) * flight;
}

bool PlayerAutoPilot::OnTarget(const Situation& s, Vec3 point, float range) const {
    const Vec3 to = point - s.position;
    const float along = glm::dot(to, s.forward);
    if (along <= 0 || Length(to) > range) return false;
    // How far the burst passes from the point, with a little room for the bullets' scatter.
    const float miss = Length(to - s.forward * along);
    return miss < HIT_RADIUS + HIT_SPREAD * along &&
           glm::dot(to / Length(to), s.forward) > std::cos(glm::radians(attackAngle));
}

bool PlayerAutoPilot::BombLands(const Situation& s, Vec3 target, float tolerance) const {
    // The bay does not open with the plane on its back.
    if (s.bombs <= 0 || std::abs(s.forward.y) >= LEVEL || s.up.y <= BombLauncher::NORMAL_RATIO)
        return false;
    const float drop = s.position.y - target.y;
    if (drop < 1) return false;
    // It falls at gravity, less the push of the nose, and drifts along the nose meanwhile.
    const float fall = bombGravity - s.forward.y * bombSpeed;
    const float landsAt = s.position.z + s.forward.z * bombSpeed * drop / fall;
    return std::abs(landsAt - target.z) < tolerance;
}

bool PlayerAutoPilot::BombsSomething(const Situation& s, bool unitsOnly, const Vec3* spared) const {
    const Fraction* side = fraction.get();
    if (!side) return false;
    for (const auto& ref : side->enemies()) {
        const Target* t = ref.get();
        if (!t || !t->isAlive() || t->armor.type == Armor::Type::Aircraft) continue;
        if ((unitsOnly && !dynamic_cast<const Unit*>(t)) || IsSpared(*t, spared)) continue;
        const Vec3 at = t->position();
        if (at.y >= height.min) continue; // airships are bombed on their own runs
        const float fall = std::max(0.0f, s.position.y - at.y) / bombGravity;
        if (BombLands(s, at + Velocity(*t) * fall, BOMB_TOLERANCE)) return true;
    }
    return false;
}

PlayerAutoPilot::Aim PlayerAutoPilot::BombingRun(const Situation& s, Vec3 target,
                                                 float runHeight) const {
    // The bay opens only with the plane upright, that is flying east: a run on a target is
    // flown eastward. Heading west, it flies on past the target by RUN_IN and turns about.
    const float dz = target.z - s.position.z;
    if (s.forward.z < 0) {
        if (s.position.z > target.z - RUN_IN + 2) return {{0, runHeight, target.z - RUN_IN}, false};
        return {{0, runHeight, target.z}, false};
    }
    if (dz < -1) return {{0, runHeight, target.z - RUN_IN}, false}; // passed it: about again
    if (dz > LEAD) return {{0, runHeight, target.z}, true};
    return {{0, runHeight, s.position.z + LEAD}, true};
}

PlayerAutoPilot::Aim PlayerAutoPilot::Approach(const Situation& s, Vec3 point) const {
    const float dz = point.z - s.position.z;
    const bool ahead = dz * s.forward.z > 0;
    const float drop = s.position.y - point.y;
    if (ahead && drop <= std::abs(dz) * GLIDE + 0.5f) return {point, true};
    // Too steep from here, or behind: out level toward the field's middle, where there is room
    // to turn, and back at it from there.
    const float side = point.z > 0 ? -1.0f : 1.0f;
    return {{0, point.y + 1.5f, point.z + side * RUN_IN}, false};
}

const Target* PlayerAutoPilot::Threat(const Situation& s) const {
    const Fraction* side = fraction.get();
    if (!side) return nullptr;
    const Target* worst = nullptr;
    float worstDistance = std::numeric_limits<float>::max();
    for (const auto& ref : side->enemies()) {
        const Target* t = ref.get();
        if (!t || !t->isAlive() || t->armor.type != Armor::Type::Aircraft || IsBomber(*t)) continue;
        if (!dynamic_cast<const Airplane*>(t)) continue; // an airship's engine chases nobody
        const Vec3 rel = s.position - t->position();
        const float d = Length(rel);
        const bool onTail =
            d < TAIL_RANGE && glm::dot(t->forward(), rel / std::max(d, 1e-3f)) > 0.8f;
        if ((d < THREAT_RANGE || onTail) && d < worstDistance) {
            worst = t;
            worstDistance = d;
        }
    }
    return worst;
}

int PlayerAutoPilot::Dodge(const Situation& s) const {
    // An enemy plane whose path meets ours within DODGE_TIME, closer than DODGE_MISS: the
    // propellers would cut both. Turn the nose away from it.
    const Fraction* side = fraction.get();
    if (!side) return 0;
    const Vec3 own = s.forward * s.speed;
    for (const auto& ref : side->enemies()) {
        const Target* t = ref.get();
        if (!t || !t->isAlive() || t->armor.type != Armor::Type::Aircraft) continue;
        const Vec3 rel = t->position() - s.position;
        if (Length(rel) > DODGE_RANGE) continue;
        const Vec3 closing = Velocity(*t) - own;
        const float speed2 = glm::dot(closing, closing);
        if (speed2 < DODGE_CLOSING * DODGE_CLOSING) continue; // head-on only
        const float when = -glm::dot(rel, closing) / speed2;
        if (when < 0 || when > DODGE_TIME) continue;
        if (Length(rel + closing * when) > DODGE_MISS) continue;
        return glm::dot(s.up, rel) >= 0 ? -1 : 1;
    }
    return 0;
}

bool PlayerAutoPilot::GroupPass(const Situation& s, const Target& t, float& passY) const {
    const Fraction* side = fraction.get();
    if (!side || IsBomber(t)) return false;
    const Vec3 rel = t.position() - s.position;
    const float d = Length(rel);
    if (d < 0.1f || d > GROUP_RANGE) return false;
    const Vec3 los = rel / d;
    // Nose to nose: three propellers in a bunch are more than one dodge can miss.
    if (glm::dot(t.forward(), -los) < 0.7f || glm::dot(s.forward, los) < 0.5f) return false;
    float low = t.position().y, high = low;
    int group = 0;
    for (const auto& ref : side->enemies()) {
        const Target* o = ref.get();
        if (!o || !o->isAlive() || o->armor.type != Armor::Type::Aircraft || IsBomber(*o)) continue;
        if (!dynamic_cast<const Airplane*>(o)) continue;
        if (Length(o->position() - t.position()) > GROUP_RADIUS) continue;
        low = std::min(low, o->position().y);
        high = std::max(high, o->position().y);
        ++group;
    }
    if (group < 3) return false;
    const float above = high + GROUP_PASS;
    const float below = low - GROUP_PASS;
    const float floor = std::max(height.min, Ground(t.position().z) + 1.2f);
    const bool roomAbove = above < CEILING - 0.6f;
    const bool roomBelow = below > floor;
    // The nearer side with the room; with room on neither, the side with more of it.
    if (roomAbove && roomBelow)
        passY = std::abs(above - s.position.y) <= std::abs(below - s.position.y) ? above : below;
    else if (roomAbove || roomBelow)
        passY = roomAbove ? above : below;
    else
        passY = CEILING - 0.6f - high > low - floor ? above : below;
    return true;
}

bool PlayerAutoPilot::OutTurns(const Situation& s, const Target& t) const {
    // On the plane's tail, nose on it, and turning tighter: a turning fight with it is lost.
    const auto* plane = dynamic_cast<const Airplane*>(&t);
    const PlaneMovementExt* m = plane ? plane->movement.get() : nullptr;
    if (!m || IsBomber(t) || m->rotateRadius >= s.turnRadius) return false;
    // Only with the room to run on: at the field's end the plane has to come about under it.
    if (!world_.get()) world_ = GameWorldSpace::Find();
    if (const GameWorldSpace* world = world_.get()) {
        const float room =
            s.forward.z > 0 ? world->right() - s.position.z : s.position.z - world->left();
        if (room < SHAKE_ROOM) return false;
    }
    const Vec3 rel = s.position - t.position();
    const float d = Length(rel);
    return d > 0.1f && glm::dot(t.forward(), rel / d) > 0.8f && glm::dot(s.forward, rel / d) > 0;
}

PlayerAutoPilot::Aim PlayerAutoPilot::ShakeOff(const Situation& s) const {
    // Down low and on: the enemy's fighters keep to their height and pull up off a plane that
    // hugs the ground, where it can come about and meet them nose to nose.
    // (Without a landscape, well under the band it fights in.)
    const float z = s.position.z + s.forward.z * 10;
    const float ground = std::max(Ground(z), Ground(s.position.z));
    return {{0, std::max(ground + SHAKE_HEIGHT, height.min - SHAKE_DEPTH), z}, false};
}

int PlayerAutoPilot::PullUp(const Situation& s) const {
    // Counter-clockwise lifts the nose of a plane heading east, clockwise one heading west;
    // going straight up or down, the way its back faces.
    if (std::abs(s.forward.z) > 0.2f) return s.forward.z > 0 ? 1 : -1;
    return s.up.y >= 0 ? 1 : -1;
}

bool PlayerAutoPilot::TooLow(const Situation& s) const {
    const float dir = s.forward.z < 0 ? -1.0f : 1.0f;
    // Height a pull-out from this dive loses, and the ground it passes over meanwhile.
    const float sinDive = std::max(0.0f, -s.forward.y);
    const float lose = s.turnRadius * (1 - std::sqrt(std::max(0.0f, 1 - sinDive * sinDive)));
    const float reach = s.turnRadius * sinDive + 2;
    float ground = Ground(s.position.z);
    for (float k = 0.5f; k <= reach; k += 0.5f)
        ground = std::max(ground, Ground(s.position.z + dir * k));
    if (s.position.y < ground + SAFE_HEIGHT) return true;
    return sinDive > 0.05f && s.position.y - lose - PULL_MARGIN < ground;
}

int PlayerAutoPilot::Steer(const Situation& s, Vec3 aim, bool precise, bool loopThrough) const {
    if (TooLow(s)) return PullUp(s);
    // The field's ends hold the plane: at one, it loops about (over the top unless the sky
    // below has more room) until it heads back in; elsewhere it never aims at a point it could
    // not turn at.
    if (const GameWorldSpace* world = world_.get()) {
        const float room = s.turnRadius + 1.5f;
        const bool atEast = s.position.z > world->right() - room && s.forward.z > -0.3f;
        const bool atWest = s.position.z < world->left() + room && s.forward.z < 0.3f;
        if (atEast || atWest) {
            // Already diving with the room of a loop below: on under; else over the top.
            // A climb press turns the nose counter-clockwise on screen whichever way the
            // plane faces, so over the top is a climb at the east end and a dive at the west.
            const bool under = s.forward.y < -0.2f &&
                               s.position.y - 2 * s.turnRadius > Ground(s.position.z) + 1.5f;
            const int over = atEast ? 1 : -1;
            return under ? -over : over;
        }
        aim.z = std::clamp(aim.z, world->left() + room + 3, world->right() - room - 3);
    }
    const Vec3 to = aim - s.position;
    if (Length(to) < 1e-4f) return 0;
    const Vec3 d = to / Length(to);
    const float cone = std::cos(glm::radians(precise ? AIM_CONE : 18.0f));
    const float ahead = glm::dot(s.forward, d);
    if (ahead >= cone) return 0;
    int press = glm::dot(s.up, d) >= 0 ? 1 : -1;
    // A turn about is a loop: over the top where the sky leaves room, else under. Flown
    // through, the way is chosen as the nose leaves the level; once it points well up or down
    // the rooms, changing as it climbs or sinks, no longer turn it back.
    if (ahead < 0 && (!loopThrough || std::abs(s.forward.y) < LOOP_BEGUN)) {
        const float loop = 2 * s.turnRadius;
        const bool roomAbove = s.position.y + loop < CEILING;
        const bool roomBelow = s.position.y - loop > Ground(s.position.z) + 1.5f;
        const int climb = PullUp(s);
        if (press == climb && !roomAbove && roomBelow) press = -climb;
        if (press != climb && !roomBelow) press = climb;
    }
    return press;
}

PlayerAutoPilot::Presses PlayerAutoPilot::Decide(Vec3 position, Vec3 forward, Vec3 up,
                                                 int bombs) const {
    Situation s;
    s.position = position;
    s.forward = forward;
    s.up = up;
    s.bombs = bombs;
    return Decide(s);
}

bool PlayerAutoPilot::HunterAloft(const Situation& s) const {
    const Fraction* side = fraction.get();
    if (!side) return false;
    for (const auto& ref : side->enemies()) {
        const auto* plane = dynamic_cast<const Airplane*>(ref.get());
        if (plane && plane->isAlive() && !IsBomber(*plane) &&
            plane->armor.health >= HUNTER_ARMOR * s.armor)
            return true;
    }
    return false;
}

bool PlayerAutoPilot::BombsAVehicle(const Situation& s, const Target& ground) const {
    // A truck or a tank drives on and off the field: it is worth its points now, while the
    // planes come to the plane anyway.
    return s.bombs > 0 && dynamic_cast<const Unit*>(&ground) &&
           ground.armor.type == Armor::Type::Vehicles;
}

bool PlayerAutoPilot::SparesLast(const Situation& s, const AutoPilotGoal::Goal& goal) const {
    // Never while a big gun of theirs shells ours: each shell it lobs costs more than the rest
    // of the field pays.
    if (goal.kind != AutoPilotGoal::Kind::Bomb || !goal.last || cleanUp_ >= CLEAN_UP_TIME ||
        Shelling())
        return false;
    if (HunterAloft(s)) return false;
    return GroundTarget(s.position, &goal.point) || Turret(s.position) || NearestPlane(s.position);
}

PlayerAutoPilot::Presses PlayerAutoPilot::Decide(const Situation& s) const {
    Presses p;
    AutoPilotGoal::Goal goal = Goal();
    // The last target of a strike waits while the rest of the field is worth points: the
    // plane works as it would with no strike to fly, and drops nothing on that target.
    Vec3 sparedAt{0};
    const Vec3* spared = nullptr;
    if (SparesLast(s, goal)) {
        sparedAt = goal.point;
        spared = &sparedAt;
        goal = {};
    }
    using Kind = AutoPilotGoal::Kind;
    const Target* enemyPlane = NearestPlane(goal.kind == Kind::Defend ? goal.point : s.position);
    const float planeDistance = enemyPlane ? Length(enemyPlane->position() - s.position)
                                           : std::numeric_limits<float>::max();
    const bool planeClose = planeDistance < CLOSE;
    const Target* ground = GroundTarget(s.position, spared);
    const Airship* hull = BareHull(s.position);
    const AObject* home = NearestField(s.position);
    const bool bombWork = goal.kind == Kind::Bomb || ground || hull;
    float holdLine = 0, holdDir = 1;
    const bool holdOff = HoldOffGuns(s, goal, holdLine, holdDir);

    Aim aim{s.position + s.forward * 10.0f, false};
    bool strafe = false; // the gun on a ground target
    const Target* strafed = nullptr;
    // Repairs at the nearer of a repair crate and the home field.
    const AObject* crate = Crate(s.position);
    const auto repair = [&]() -> Aim {
        const bool toCrate = crate && (!home || Length(crate->position() - s.position) <
                                                    Length(home->position() - s.position));
        // Badly hurt, it does not limp low over the guns on the way.
        if (Aim high;
            s.health < LIMP_HEALTH && OverTheGuns(s, (toCrate ? crate : home)->position(), high))
            return high;
        if (toCrate) return {crate->position(), true};
        const Vec3 h = home->position();
        if (std::abs(h.z - s.position.z) < HOME_APPROACH)
            return {{0, h.y + 0.3f, h.z + (s.forward.z < 0 ? -LEAD : LEAD)}, true};
        return {{0, std::max(cruiseHeight, h.y + HOME_HEIGHT), h.z}, false};
    };
    bool dogfight = false; // the aim is a chase of an enemy plane
    const auto fight = [&](const Target& t) -> Aim {
        dogfight = true;
        Vec3 lead = LeadPoint(t, s.position);
        // Never into a bomber's gun: one met head on is passed wide (and chased from behind,
        // where it has no gun); the dodge keeps it off a fighter's propeller.
        const Vec3 rel = t.position() - s.position;
        const float d = Length(rel);
        if (d > 0.1f && d < BOMBER_PASS_RANGE && IsBomber(t)) {
            const Vec3 los = rel / d;
            if (glm::dot(t.forward(), -los) > 0.9f && glm::dot(s.forward, los) > 0.5f)
                lead.y += (t.position().y > 1.5f ? -1.0f : 1.0f) * BOMBER_PASS;
            else if (glm::dot(s.forward, los) > 0 && d < BOMBER_GAP)
                lead.y = t.position().y + BOMBER_OVER; // caught up with: over it, not into it
            else                                       // from behind, never from under its bombs
                lead.y = std::max(lead.y, t.position().y + BOMBER_ABOVE);
        }
        if (float passY = 0; goal.kind == Kind::Fight && GroupPass(s, t, passY)) lead.y = passY;
        // Not over the guns while holding off them: it is met at the line instead.
        if (holdOff && (lead.z - holdLine) * holdDir > 0) lead.z = holdLine;
        // Chased only inside its band: not down into the guns on the ground, not up against
        // the top of the field.
        lead.y = std::clamp(lead.y, std::max(height.min, Ground(lead.z) + 1.2f), CEILING - 0.6f);
        return {lead, true};
    };

    // A threat: an enemy fighter close by, or one behind with its nose on the plane; fleeing
    // from it to repair or to bomb would only show it the tail.
    const Target* threat = Threat(s);
    // Except near a field of ours on a flight to a point (a box to fetch or carry: the boxes
    // need a plane that lives): badly hurt there, the pass through it mends the whole plane for
    // the price of a few hits from behind, and the fight goes on from there.
    const bool fieldFight = home && goal.kind == Kind::FlyTo && s.health < REPAIR_HEALTH &&
                            std::abs(home->position().z - s.position.z) < FIELD_FIGHT;
    const bool canRepair = (home || crate) && (!threat || fieldFight);
    // The fighter a run would turn after.
    const Target* foe = threat ? threat : planeClose ? enemyPlane : nullptr;
    // Sparing the last target for points, it stays sound: a smaller hurt sends it to repair.
    const float hurt = spared ? SPARE_HEALTH : HURT_HEALTH;
    if (canRepair && (s.health < REPAIR_HEALTH || (!planeClose && s.health < hurt))) {
        aim = repair();
    } else if (canRepair && !planeClose && s.bombs <= 0 && bombWork && goal.kind != Kind::FlyTo) {
        aim = repair();
    } else if (OnTheRun(s, goal) && (!foe || Outclasses(s, *foe))) {
        // Lined up on the gun that shells ours: the stick goes down before a fight it would lose.
        aim = BombingRun(s, goal.point, goal.point.y + BOMB_HEIGHT);
        p.bomb = BombLands(s, goal.point, StrikeTolerance(goal));
    } else if (threat && goal.kind == Kind::Fight && OutTurns(s, *threat)) {
        aim = ShakeOff(s);
    } else if (threat) {
        aim = fight(*threat);
    } else if (hull && s.bombs > 0) {
        const Vec3 h = hull->position();
        aim = BombingRun(s, h, std::min(CEILING, h.y + HULL_CLEARANCE));
        // Thrown where the hull will be when the bombs reach it.
        const float fall = std::max(0.0f, s.position.y - h.y) / bombGravity;
        p.bomb = BombLands(s, h + Velocity(*hull) * fall, 2 * BOMB_TOLERANCE);
    } else if (enemyPlane && (planeClose || goal.kind == Kind::Defend)) {
        aim = fight(*enemyPlane);
    } else if (holdOff) {
        // Waiting for the fighter short of the guns, level at a height to meet it from: legs
        // between the near end (HOLD_BACK short of the line) and the far one (HOLD_LEG further
        // back), turned about past each end; no dive onto a point to circle it low.
        const float nearEnd = holdLine - holdDir * HOLD_BACK;
        const float farEnd = nearEnd - holdDir * HOLD_LEG;
        const bool outward = s.forward.z * holdDir > 0; // toward the guns
        const float passedNear = (s.position.z - nearEnd) * holdDir;
        const float passedFar = (farEnd - s.position.z) * holdDir;
        const float z =
            outward ? (passedNear > 0 ? farEnd : nearEnd) : (passedFar > 0 ? nearEnd : farEnd);
        aim = {{0, std::max(cruiseHeight, Ground(z) + 2), z}, false};
    } else if (goal.kind == Kind::FlyTo && !s.carrying && enemyPlane && MatchAloft(s) &&
               Length(enemyPlane->position() - goal.point) < PICKUP_CLEAR) {
        // Every hit taken with a box on the rope wears it: a fighter that is a match, about
        // where the box waits, is fought before the box is picked up.
        aim = fight(*enemyPlane);
    } else if (goal.kind == Kind::FlyTo) {
        if (!OverTheGuns(s, goal.point, aim)) aim = Approach(s, goal.point);
    } else if (goal.kind == Kind::Shoot) {
        aim = {goal.point, true};
        p.fire = OnTarget(s, goal.point, attackRange);
    } else if (goal.kind == Kind::Bomb) {
        aim = BombingRun(s, goal.point, goal.point.y + BOMB_HEIGHT);
        p.bomb = BombLands(s, goal.point, StrikeTolerance(goal));
    } else if (enemyPlane &&
               (!ground || (goal.kind == Kind::Fight && !BombsAVehicle(s, *ground)))) {
        aim = fight(*enemyPlane);
    } else if (ground) {
        // Foot soldiers fall to a burst of the gun; vehicles and buildings need bombs, thrown
        // where the target will be when they land.
        const Vec3 g = ground->position();
        aim = BombingRun(s, g, std::max(cruiseHeight, g.y + BOMB_HEIGHT));
        const float fall = std::max(0.0f, s.position.y - g.y) / bombGravity;
        p.bomb = BombLands(s, g + Velocity(*ground) * fall, BOMB_TOLERANCE);
        if (s.bombs <= 0 || ground->armor.type == Armor::Type::Infantry) {
            p.bomb = false;
            strafe = true;
            strafed = ground;
        }
    } else if (const Target* turret = Turret(s.position)) {
        strafe = true;
        strafed = turret;
    } else if (enemyPlane) {
        aim = fight(*enemyPlane);
    } else {
        aim = {{0, cruiseHeight, s.position.z + s.forward.z * 10}, false};
    }
    if (strafe && strafed) {
        // A shallow dive onto it from behind the gun's range, the gun doing the work.
        const Vec3 t = strafed->position();
        const float dz = t.z - s.position.z;
        if (dz * s.forward.z > 0 && std::abs(dz) < attackRange + 3)
            aim = {t + Vec3(0, 0.3f, 0), true};
        else
            aim = {{0, t.y + 4.5f, t.z - (s.forward.z < 0 ? -1.0f : 1.0f) * attackRange}, false};
        p.fire = OnTarget(s, t + Vec3(0, 0.3f, 0), attackRange);
    }

    // On the way, whatever it would hit (the last bomb only on a unit: the buildings can wait),
    // but a strike keeps its bombs for its target.
    if (!p.bomb && goal.kind != Kind::Bomb && s.bombs > 0)
        p.bomb = BombsSomething(s, s.bombs == 1, spared);
    // A strike's target is bombed whenever a bomb would land on it, whatever the plane is at.
    if (!p.bomb && goal.kind == Kind::Bomb)
        p.bomb = BombLands(s, goal.point, StrikeTolerance(goal));
    // A sky mine on the line of the nose is shot at on the way (two hits set it off harmlessly).
    const ExplosionBarrel* mineAhead = MineAhead(s);
    if (mineAhead && !aim.precise) aim = {mineAhead->position(), true};
    // On the way, an aimed shell in reach ahead is chased down: each one spares its target, and
    // one met nose to nose comes on too fast to be flown round by then.
    const bool onTheWay = !aim.precise || Length(aim.point - s.position) > 2 * SHELL_HUNT;
    Vec3 shellAim{0};
    const bool hunting = onTheWay && ShellToShoot(s, shellAim);
    if (hunting) aim = {shellAim, true};
    // Near a fighter that is a match (holding off the guns for it, or chasing one over a
    // defended point), a turn about half flown and undone is the chance it waits for: rocked
    // halfway round, the plane shows it its tail for longer.
    p.pitch = Steer(s, aim.point, aim.precise,
                    holdOff || (dogfight && goal.kind == Kind::Defend && MatchAloft(s)));
    if (!TooLow(s)) {
        if (int away = Dodge(s); away != 0) p.pitch = away;
        if (int away = MineDodge(s); away != 0) p.pitch = away;
        if (int away = hunting ? 0 : ShellDodge(s); away != 0) p.pitch = away;
    }
    if (!p.fire && mineAhead) p.fire = OnTarget(s, mineAhead->position(), attackRange);
    // An aimed shell on the line of the nose is shot down: out of the plane's way, and one
    // that never lands spares what it was lobbed at.
    if (!p.fire) p.fire = ShellAhead(s);
    // The gun on any enemy plane that crosses the nose on the way.
    if (!p.fire)
        if (const Target* near = NearestPlane(s.position))
            p.fire = OnTarget(s, LeadPoint(*near, s.position), attackRange);
    p.fire = p.fire && s.gunReady;
    return p;
}

// --- the sky mines ---------------------------------------------------------------------------

const std::string* PlayerAutoPilot::EnemyTag() const {
    const Fraction* side = fraction.get();
    const Fraction* enemy = side ? side->enemy.get() : nullptr;
    return enemy ? &enemy->tag() : nullptr;
}

float PlayerAutoPilot::StrikeTolerance(const AutoPilotGoal::Goal& goal) const {
    return std::max(BOMB_TOLERANCE, goal.radius + bombSplash * STICK_SHARE);
}

bool PlayerAutoPilot::Outclasses(const Situation& s, const Target& t) {
    // A turning fight with it is lost: it turns tighter, or it runs the plane down.
    const auto* plane = dynamic_cast<const Airplane*>(&t);
    const PlaneMovementExt* m = plane ? plane->movement.get() : nullptr;
    return m && (m->rotateRadius < s.turnRadius || m->speed > s.speed);
}

bool PlayerAutoPilot::OnTheRun(const Situation& s, const AutoPilotGoal::Goal& goal) const {
    // Heading east with bombs, the target just ahead or under the plane: a turn after a fighter
    // now throws the run away (the bay opens only upright and near level), and the way back
    // in is through the guns round the target again, while the big gun fires on.
    if (goal.kind != AutoPilotGoal::Kind::Bomb || s.bombs <= 0 || s.forward.z < RUN_HEADING ||
        !Shelling())
        return false;
    const float ahead = goal.point.z - s.position.z;
    return ahead > -StrikeTolerance(goal) && ahead < RUN_COMMIT;
}

bool PlayerAutoPilot::OverTheGuns(const Situation& s, Vec3 point, Aim& aim) const {
    const std::string* tag = EnemyTag();
    const float dz = point.z - s.position.z;
    // Only on the way: a turn toward the point is the approach's.
    if (!tag || dz * s.forward.z <= 0) return false;
    const float dir = dz > 0 ? 1.0f : -1.0f;
    // Guns in the last stretch, where it glides down to the point, are flown over low.
    const float glide = std::max(0.0f, HIGH_ROAD - point.y) / GLIDE;
    if (std::abs(dz) <= glide) return false;
    if (!HazardPicture::GunBetween(*tag, s.position.z - dir * GUN_BEHIND, point.z - dir * glide))
        return false;
    aim = {{0, HIGH_ROAD, s.position.z + dir * 8}, true};
    return true;
}

bool PlayerAutoPilot::MatchAloft(const Situation& s) const {
    const Fraction* side = fraction.get();
    if (!side) return false;
    for (const auto& ref : side->enemies()) {
        const auto* plane = dynamic_cast<const Airplane*>(ref.get());
        const PlaneMovementExt* m = plane ? plane->movement.get() : nullptr;
        if (!m || !plane->isAlive() || IsBomber(*plane)) continue;
        if ((m->rotateRadius < s.turnRadius || m->speed >= s.speed) &&
            plane->armor.health >= MATCH_ARMOR * s.armor)
            return true;
    }
    return false;
}

bool PlayerAutoPilot::Shelling() const {
    const Fraction* side = fraction.get();
    if (!side) return false;
    for (const auto& ref : side->enemies()) {
        const auto* gun = dynamic_cast<const BigCannon*>(ref.get());
        if (gun && gun->isAlive() && !gun->targets.empty()) return true;
    }
    return false;
}

bool PlayerAutoPilot::HoldOffGuns(const Situation& s, const AutoPilotGoal::Goal& goal, float& line,
                                  float& dir) const {
    const std::string* tag = EnemyTag();
    if (!tag || goal.kind != AutoPilotGoal::Kind::Bomb || !MatchAloft(s) || Shelling())
        return false;
    const AObject* home = Home();
    const float from = home ? home->position().z : s.position.z;
    float edge = 0;
    // A target one gun covers is bombed before the fighter comes; under two or more the run
    // is long enough in their fire for the fighter to catch it there.
    if (HazardPicture::GunsOver(*tag, goal.point.z) < HOLD_GUNS ||
        !HazardPicture::ReachBegins(*tag, from, goal.point.z, edge))
        return false;
    dir = goal.point.z >= from ? 1.0f : -1.0f;
    line = edge - dir * HOLD_MARGIN;
    return true;
}

bool PlayerAutoPilot::ShellAhead(const Situation& s) const {
    const std::string* tag = EnemyTag();
    return tag && ShellWatch::OnPath(*tag, s.position, s.forward, BULLET_SPEED, SHELL_NEAR,
                                     attackRange, SHELL_WIDE);
}

bool PlayerAutoPilot::ShellToShoot(const Situation& s, Vec3& aim) const {
    const std::string* tag = EnemyTag();
    return tag && ShellWatch::ToShoot(*tag, s.position, s.forward, BULLET_SPEED, SHELL_NEAR,
                                      SHELL_HUNT, SHELL_CONE, aim);
}

int PlayerAutoPilot::ShellDodge(const Situation& s) const {
    // A shell bursts on what it touches, and its blast reaches past the plane's wings: out of
    // the way of one it would meet, to the side of its path the plane already lies on.
    const std::string* tag = EnemyTag();
    Vec3 where{0};
    if (!tag ||
        !ShellWatch::InTheWay(*tag, s.position, s.forward * s.speed, SHELL_TIME, SHELL_MISS, where))
        return 0;
    return glm::dot(s.up, where - s.position) >= 0 ? -1 : 1;
}

const ExplosionBarrel* PlayerAutoPilot::MineAhead(const Situation& s) const {
    const std::string* tag = EnemyTag();
    return tag ? HazardPicture::MineOnPath(*tag, s.position, s.forward, attackRange, MINE_WIDE)
               : nullptr;
}

int PlayerAutoPilot::MineDodge(const Situation& s) const {
    const std::string* tag = EnemyTag();
    if (!tag) return 0;
    const ExplosionBarrel* mine =
        HazardPicture::MineInTheWay(*tag, s.position, s.forward * s.speed, MINE_TIME, MINE_MISS);
    if (!mine) return 0;
    // The nose turns away from the side of the line the mine lies on.
    return glm::dot(s.up, mine->position() - s.position) >= 0 ? -1 : 1;
}

// --- pressing the buttons -------------------------------------------------------------------

void PlayerAutoPilot::Hold(ControlButtons::Button* button) {
    if (held_ && held_ != button) held_->Release();
    held_ = button;
    if (button) button->Press(); // a held repeat button reports a press every step
}

void PlayerAutoPilot::Update() {
    // Before the plane comes: the start a player would press on the objective screen.
    if (!inCharge_ || !pressesStart || plane_.get()) return;
    // Asked every frame until the plane comes: from the list of prompts, not by a scan.
    if (StartPrompt* waiting =
            StartPrompt::FirstInScene([](const StartPrompt& p) { return p.waitingForStart(); }))
        waiting->PressStart();
}

void PlayerAutoPilot::FixedUpdate() {
    const Target* plane = plane_.get();
    ControlButtons* buttons = ControlButtons::Find();
    if (!plane || !buttons) return;
    // The enemies' speeds, from where they were a step ago.
    const float dt = engine::Time::fixedDeltaTime();
    const auto byTarget = [](const Seen& a, const Seen& b) {
        return std::less<const Target*>()(a.target, b.target);
    };
    seen_.clear();
    if (const Fraction* side = fraction.get())
        for (const auto& ref : side->enemies())
            if (const Target* t = ref.get(); t && t->isAlive()) {
                seen_.push_back({t, t->position()});
                const Seen* last = Lookup(lastSeen_, t);
                if (last && dt > 0) {
                    // Frames and physics steps do not line up: smoothed over a few steps.
                    const Vec3 now = (t->position() - last->value) / dt;
                    if (Seen* v = Lookup(velocity_, t))
                        v->value = v->value * 0.8f + now * 0.2f;
                    else
                        velocity_.insert(std::upper_bound(velocity_.begin(), velocity_.end(),
                                                          Seen{t, now}, byTarget),
                                         Seen{t, now});
                }
            }
    // A member listed twice is seen once.
    std::sort(seen_.begin(), seen_.end(), byTarget);
    seen_.erase(std::unique(seen_.begin(), seen_.end(),
                            [](const Seen& a, const Seen& b) { return a.target == b.target; }),
                seen_.end());
    lastSeen_.swap(seen_);

    const auto* airplane = dynamic_cast<const Airplane*>(plane);
    const BombLauncher* launcher = airplane ? airplane->bombLauncher.get() : nullptr;
    const MachineGun* gun = airplane ? airplane->machineGun.get() : nullptr;
    // Like a player watching the overheat bar: let the gun cool before it locks.
    if (gun) {
        if (gun->overheat > 0.8f) cooling_ = true;
        if (gun->overheat < 0.3f) cooling_ = false;
    }
    Situation s;
    s.position = plane->position();
    s.forward = plane->forward();
    s.up = plane->normal();
    s.bombs = launcher ? launcher->bombCount() : 1;
    s.health = plane->armor.rate();
    s.gunReady = !cooling_ && (!gun || gun->overheat < 1);
    if (const PlaneMovementExt* m = airplane ? airplane->movement.get() : nullptr) {
        s.turnRadius = m->rotateRadius;
        s.speed = m->speed;
    }
    s.armor = plane->armor.health;
    s.carrying = launcher && launcher->blocked();
    Presses p = Decide(s);
    if (SparesLast(s, Goal())) {
        // The clock runs while it works, not on the trips to repair and rearm; those count at
        // a third, so that trip after trip still ends it.
        cleanUp_ += s.health >= SPARE_HEALTH && s.bombs > 0 ? dt : dt / 3;
        // Badly hurt in a fight, it ends the mission rather than go on for the points; hurt by
        // the guns, it repairs and goes on.
        const Target* near = NearestPlane(s.position);
        if (s.health < REPAIR_HEALTH && near && Length(near->position() - s.position) < CLOSE)
            cleanUp_ = CLEAN_UP_TIME;
    }
    Hold(p.pitch > 0 ? &buttons->upButton : p.pitch < 0 ? &buttons->downButton : nullptr);
    if (p.fire)
        buttons->fireButton.Press();
    else
        buttons->fireButton.Release();
    if (p.bomb) buttons->bombButton.Click();
}
