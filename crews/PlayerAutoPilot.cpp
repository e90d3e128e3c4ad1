#include "crews/PlayerAutoPilot.h"

#include "combat/Airplane.h"
#include "combat/Bomb.h"
#include "combat/Unit.h"
#include "crews/Pilot.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"
#include "player/PlayerControlController.h"
#include "player/PlayerSupport.h"
#include "player/StartPrompt.h"

#include <cmath>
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
    r.Validator([](const PlayerAutoPilot& a, std::vector<std::string>& problems) {
        if (!a.buttonScheme.get() || a.buttonScheme.get() == &a)
            problems.push_back("buttonScheme: the autopilot presses through the button scheme");
        if (!(a.height.min <= a.cruiseHeight && a.cruiseHeight <= a.height.max))
            problems.push_back("cruiseHeight: must lie inside height, or it flies in waves");
    });
}

bool PlayerAutoPilot::AutoplayRequested() {
    const auto& f = engine::RunReport::fields();
    auto it = f.find("autoplay");
    return it != f.end() && it->is_boolean() && it->get<bool>();
}

void PlayerAutoPilot::Awake() {
    if (!alwaysOn && !AutoplayRequested()) return;
    inCharge_ = true;
    // Put in place of the scheme the controller would choose, so the next spawn initialises
    // the autopilot whatever scheme the save holds.
    PlayerControlController* c = controller.get();
    if (!c || c->playerControls.empty()) return;
    int index = c->SchemeIndex(PlayerControlController::playerControlType());
    c->playerControls[static_cast<size_t>(index)] = this;
}

void PlayerAutoPilot::Init(Target* airplane) {
    plane_ = airplane;
    // In the mission scene the sides come with the mission, after the player was made.
    if (!fraction.get() && airplane) fraction = Fraction::Find(airplane->gameObject().tag());
    // The fall of this plane's own bombs.
    const auto* plane = dynamic_cast<const Airplane*>(airplane);
    const BombLauncher* launcher = plane ? plane->bombLauncher.get() : nullptr;
    if (const auto* bomb = launcher ? dynamic_cast<const Bomb*>(launcher->mount.get()) : nullptr) {
        if (bomb->gravity > 0) bombGravity = bomb->gravity;
        bombSpeed = bomb->speed;
    }
    if (PlayerControl* scheme = buttonScheme.get()) scheme->Init(airplane);
}

void PlayerAutoPilot::Release() {
    plane_ = nullptr;
    held_ = nullptr;
    if (PlayerControl* scheme = buttonScheme.get()) scheme->Release();
}

const Target* PlayerAutoPilot::Nearest(engine::Vec3 position, bool aircraft) const {
    const Fraction* side = fraction.get();
    if (!side) return nullptr;
    const Target* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : side->enemies()) {
        const Target* t = ref.get();
        if (!t || !t->isAlive()) continue;
        if ((t->armor.type == Armor::Type::Aircraft) != aircraft) continue;
        float d = glm::length(t->position() - position);
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

const AObject* PlayerAutoPilot::Home() const {
    const Fraction* side = fraction.get();
    // Sought once the side is known: in a mission it comes after the autopilot was made.
    if (!homeSought_ && side) {
        homeSought_ = true;
        for (PlayerSupport* zone : engine::Runtime::Current().FindObjectsOfType<PlayerSupport>())
            if (zone->tag() == side->tag()) {
                home_ = zone;
                break;
            }
    }
    return home_.get();
}

const Target* PlayerAutoPilot::GroundTarget(engine::Vec3 position) const {
    const Fraction* side = fraction.get();
    if (!side) return nullptr;
    const AObject* home = Home();
    const engine::Vec3 from = home ? home->position() : position;
    const Target* best = nullptr;
    bool bestIsUnit = false;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : side->enemies()) {
        const Target* t = ref.get();
        if (!t || !t->isAlive() || t->armor.type == Armor::Type::Aircraft) continue;
        if (t->position().y >= height.min) continue; // airships are shot at, not bombed
        const bool unit = dynamic_cast<const Unit*>(t) != nullptr;
        const float d =
            home ? std::abs(t->position().z - from.z) : glm::length(t->position() - from);
        // Units first, then the nearest.
        if (!best || (unit != bestIsUnit ? unit : d < bestDistance)) {
            best = t;
            bestIsUnit = unit;
            bestDistance = d;
        }
    }
    return best;
}

PlayerAutoPilot::Presses PlayerAutoPilot::Decide(engine::Vec3 position, engine::Vec3 forward,
                                                 engine::Vec3 up, int bombs) const {
    Presses p;
    const Target* enemyPlane = Nearest(position, true);
    const Target* ground = GroundTarget(position);
    const AObject* home = Home();
    const bool rearm = bombs <= 0 && ground && home;
    engine::Vec3 aim;
    if (rearm && std::abs(home->position().z - position.z) < HOME_APPROACH) {
        aim = {0, home->position().y + HOME_HEIGHT, home->position().z + forward.z * LEAD};
    } else if (!height.Contain(position.y)) {
        aim = {0, -position.y, position.z};
    } else if (enemyPlane) {
        aim = enemyPlane->position();
    } else if (rearm) {
        aim = {0, cruiseHeight, home->position().z};
    } else if (ground) {
        const float gz = ground->position().z;
        aim = {0, cruiseHeight,
               std::abs(gz - position.z) > LEAD ? gz : gz + (forward.z < 0 ? -LEAD : LEAD)};
    } else {
        aim = position + forward; // nothing left: fly on
    }
    float pitch = Pilot::SteerToward(position, forward, up, aim).y;
    p.pitch = pitch > 0 ? 1 : pitch < 0 ? -1 : 0;

    const float cone = std::cos(glm::radians(attackAngle));
    for (const Target* t : {enemyPlane, ground}) {
        if (!t) continue;
        engine::Vec3 to = t->position() - position;
        float d = glm::length(to);
        if (d > 1e-5f && d < attackRange && glm::dot(to / d, forward) > cone) p.fire = true;
    }
    if (ground && bombs > 0 && std::abs(forward.y) < LEVEL) {
        const engine::Vec3 g = ground->position();
        const float drop = position.y - g.y;
        const float landsAt = position.z + forward.z * bombSpeed * drop / bombGravity;
        if (drop > Pilot::MIN_DROP_HEIGHT && std::abs(landsAt - g.z) < BOMB_TOLERANCE)
            p.bomb = true;
    }
    return p;
}

void PlayerAutoPilot::Hold(ControlButtons::Button* button) {
    if (held_ && held_ != button) held_->Release();
    held_ = button;
    if (button) button->Press(); // a held repeat button reports a press every step
}

void PlayerAutoPilot::Update() {
    // Before the plane comes: the start a player would press on the objective screen.
    if (!inCharge_ || !pressesStart || plane_.get()) return;
    for (StartPrompt* prompt : engine::Runtime::Current().FindObjectsOfType<StartPrompt>())
        if (prompt->waitingForStart()) {
            prompt->PressStart();
            return;
        }
}

void PlayerAutoPilot::FixedUpdate() {
    const Target* plane = plane_.get();
    ControlButtons* buttons = ControlButtons::Find();
    if (!plane || !buttons) return;
    const auto* airplane = dynamic_cast<const Airplane*>(plane);
    const BombLauncher* launcher = airplane ? airplane->bombLauncher.get() : nullptr;
    Presses p = Decide(plane->position(), plane->forward(), plane->normal(),
                       launcher ? launcher->bombCount() : 1);
    Hold(p.pitch > 0 ? &buttons->upButton : p.pitch < 0 ? &buttons->downButton : nullptr);
    if (p.fire)
        buttons->fireButton.Press();
    else
        buttons->fireButton.Release();
    if (p.bomb) buttons->bombButton.Click();
}
