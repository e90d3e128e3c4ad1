/*
 * Ties the player's plane to the camera, HUD and listeners, and keeps the score. OnUnitSpawned and
 * OnPlaneDestroyed form a pair: the first sets the plane and subscribes to its destruction, the
 * second undoes both and tells the listeners there is none. Frag bonuses reach the score through
 * the controller that Start subscribes to. Medal totals are not stored; they are summed from
 * registered functions on each request.
 */
#include "player/Player.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "flight/DynamicCamera.h"
#include "player/AirplaneBridge.h"
#include "player/PlayerHud.h"

#include <algorithm>

engine::Ref<Player> Player::playerReference;
engine::Event<int> Player::onMedalCountUpdated;

namespace {
// A static inside a function is built on first use, so a source can register during static
// initialisation whatever order the source files are initialised in.
std::vector<Player::MedalSource>& MedalSources() {
    static std::vector<Player::MedalSource> sources; // filled while the program starts
    return sources;
}
std::vector<Player::MedalSource>& MaxMedalSources() {
    static std::vector<Player::MedalSource> sources; // filled while the program starts
    return sources;
}
} // namespace

SKY_REFLECT(Player) {
    SKY_FIELD(dynamicCamera);
    SKY_FIELD(fragController);
    SKY_FIELD(hud);
    SKY_FIELD(plane);
    SKY_FIELD(listeners);
    r.Validator([](const Player& p, std::vector<std::string>& problems) {
        // An empty hud passes; only a component of the wrong type is reported.
        if (p.hud.get() && !dynamic_cast<const PlayerHud*>(p.hud.get()))
            problems.push_back("hud: refers to a component that is not a HUD");
    });
}

Player* Player::Find() {
    if (Player* cached = playerReference.get()) return cached;
    Player* found = engine::FindObjectOfType<Player>();
    playerReference = found;
    return found;
}

int Player::planeType() {
    return engine::Store().GetInt(PLANE_TYPE_KEY, 0);
}

void Player::setPlaneType(int value) {
    engine::Store().SetInt(PLANE_TYPE_KEY, value);
}

int Player::medalCount() {
    int sum = 0;
    for (MedalSource source : MedalSources())
        sum += source();
    return sum;
}

void Player::UpdateMedalCount() {
    onMedalCountUpdated.Raise(medalCount());
}

// Null sources are dropped here, which lets medalCount call each entry unchecked. Duplicates are
// kept and would count twice.
void Player::AddMedalSource(MedalSource source) {
    if (source) MedalSources().push_back(source);
}

int Player::maxMedalCount() {
    int sum = 0;
    for (MedalSource source : MaxMedalSources())
        sum += source();
    return sum;
}

void Player::AddMaxMedalSource(MedalSource source) {
    if (source) MaxMedalSources().push_back(source);
}

PlayerHud* Player::playerHud() const {
    return dynamic_cast<PlayerHud*>(hud.get());
}

void Player::AddPoints(int points) {
    score_ += points;
    if (PlayerHud* h = playerHud()) h->SetScore(score_);
}

// No check for duplicates: a listener added twice is told twice, and RemoveListener takes out one
// entry per call.
void Player::AddListener(PlayerListener* listener) {
    if (listener) listeners.emplace_back(listener);
}

void Player::RemoveListener(PlayerListener* listener) {
    auto it = std::find_if(
        listeners.begin(), listeners.end(),
        [listener](const engine::Ref<PlayerListener>& l) { return l.get() == listener; });
    if (it != listeners.end()) listeners.erase(it);
}

void Player::InitPosition(engine::Vec3 point) {
    if (DynamicCamera* camera = dynamicCamera.get()) camera->Init(point);
}

void Player::Start() {
    // Found listeners are appended after those already in the list, so authored ones are told
    // first.
    for (PlayerListener* l : gameObject().GetComponentsInChildren<PlayerListener>())
        listeners.emplace_back(l);
    if (FragsController* frags = fragController.get()) {
        // The controller receives the player's owner id before the player begins to hear its
        // bonuses.
        frags->id = id;
        frags->onAddedFragBonus.Subscribe(this, &Player::OnFragBonus);
    }
}

void Player::OnFragBonus(FragsController::FragType, int points) {
    AddPoints(points);
}

void Player::OnUnitSpawned(Target& unit) {
    AirplaneBridge::SetId(&unit, id);
    if (DynamicCamera* camera = dynamicCamera.get()) camera->SetTarget(&unit);
    // Set before the listeners are told, so one that reads the player's plane finds the new unit.
    plane = &unit;
    TellListeners(&unit);
    unit.onDestroyed.Subscribe(this, &Player::OnPlaneDestroyed);
    if (PlayerHud* h = playerHud()) h->Show();
}

void Player::OnPlaneDestroyed(Target& unit) {
    // Undoes the subscription made at the spawn; a unit that is reused and spawned again would
    // otherwise be subscribed twice.
    unit.onDestroyed.Unsubscribe(this, &Player::OnPlaneDestroyed);
    plane = nullptr;
    TellListeners(nullptr);
    if (PlayerHud* h = playerHud()) h->Hide();
}

void Player::TellListeners(Target* current) {
    // A copy: a listener may register or leave while it is told.
    std::vector<engine::Ref<PlayerListener>> told = listeners;
    // One added during the round waits for the next change, while one removed is still told if it
    // exists. The reference is resolved at its turn, so a listener destroyed meanwhile is skipped.
    for (auto& l : told)
        if (PlayerListener* listener = l.get()) listener->OnUnitSet(current);
}
