/*
 * Keeps a progress share in the key-value store and follows one scenario at a time for the kinds
 * built on it. Awake listens for loads, OnScenarioLoaded takes a wanted scenario into scenario_,
 * and its finish comes back through OnScenarioFinished to the kind's OnFinished. Reads and writes
 * of progress both pass through Clamp01, and Complete stores 1 before the medals are recounted.
 */
#include "achievements/Achievement.h"

#include "achievements/AchievementsController.h"
#include "engine/core/FieldCodecs.h"
#include "engine/store/KeyValueStore.h"
#include "missions/MissionScenario.h"
#include "player/Player.h"

#include <cmath>
#include <cstdio>
#include <set>

SKY_REFLECT(Achievement) {
    SKY_FIELD(id);
    SKY_FIELD(title);
    SKY_FIELD(description);
    SKY_FIELD(icon);
    r.Abstract();
}

namespace {
// NaN reads as 0; the rest is clamped into 0..1.
float Clamp01(float value) {
    // The test is negated because ordering comparisons with NaN are false: value <= 0 would let
    // NaN through to the next line, which would return 1.
    if (!(value > 0)) return 0;
    return value < 1 ? value : 1;
}

// A bad stored value is told once per key and run, not at every read.
void ReportOnce(const std::string& key, float stored, float used) {
    static std::set<std::string> told;
    if (told.insert(key).second)
        std::fprintf(stderr,
                     "save data: key \"%s\" holds %g, not an achievement progress 0..1; "
                     "reading %g\n",
                     key.c_str(), static_cast<double>(stored), static_cast<double>(used));
}
} // namespace

float Achievement::progress() const {
    engine::KeyValueStore& store = engine::Store();
    if (!store.HasKey(id)) return 0;
    const float stored = store.GetFloat(id, 0);
    const float value = Clamp01(stored);
    // NaN compares unequal even to itself, so a stored NaN is reported as well as one out of
    // range.
    if (value != stored) ReportOnce(id, stored, value);
    return value;
}

void Achievement::setProgress(float value) {
    engine::Store().SetFloat(id, Clamp01(value));
}

bool Achievement::completed() const {
    // Exact equality is enough: Clamp01 turns 1 and above into exactly 1, and n / n in floats is
    // exactly 1.
    return progress() == 1;
}

void Achievement::UpdateProgress(float value) {
    // The event goes out even when nothing is written: with 0.6 stored, a value of 0.4 leaves the
    // store alone and listeners still read 0.6.
    if (Clamp01(value) > progress()) setProgress(value);
    onProgressUpdated.Raise(*this);
}

void Achievement::Reset() {
    engine::Store().DeleteKey(id);
}

void Achievement::Complete(Order order, const std::string& text) {
    if (!completed()) UpdateProgress(1); // a kind that reached 1 itself has reported it
    // By now the store holds 1, which the recount needs because achievements are counted as medals
    // through completed().
    if (order == Order::RecountFirst) Player::UpdateMedalCount();
    AchievementsController::ShowDialog(text);
    if (order == Order::PopUpFirst) Player::UpdateMedalCount();
}

void Achievement::Awake() {
    Scenario::onLoaded.Subscribe(this, &Achievement::OnScenarioLoaded);
}

void Achievement::OnDestroy() {
    Scenario::onLoaded.Unsubscribe(this, &Achievement::OnScenarioLoaded);
    Drop();
    ForgetFrags();
}

bool Achievement::WantsScenario(Scenario& scenario) const {
    return AsMission(scenario) != nullptr;
}

void Achievement::OnScenarioLoaded(Scenario& scenario) {
    if (scenario_.id()) { // still following one that never finished
        Drop();
        ForgetFrags();
    }
    // Once completed, no scenario is followed, so OnFinished cannot complete it again; after Reset
    // it can follow the next one loaded.
    if (completed() || !WantsScenario(scenario)) return;
    scenario_ = &scenario;
    scenario.onFinished.Subscribe(this, &Achievement::OnScenarioFinished);
    OnLoaded(scenario);
}

void Achievement::OnScenarioFinished(Scenario& scenario) {
    // The subscription goes before the kind's code runs, while the frags stay until after it,
    // since FragAchievement still tests fragsController in OnFinished.
    Drop();
    OnFinished(scenario);
    ForgetFrags();
}

void Achievement::Drop() {
    if (Scenario* s = scenario_.get())
        s->onFinished.Unsubscribe(this, &Achievement::OnScenarioFinished);
    scenario_.reset();
}

void Achievement::FollowFrags() {
    // Leaving the earlier controller first keeps a repeated call from subscribing twice and
    // counting each frag double.
    ForgetFrags();
    fragsController = FragsController::controller();
    if (FragsController* f = fragsController.get())
        f->onAddedFragBonus.Subscribe(this, &Achievement::HeardFrag);
}

void Achievement::ForgetFrags() {
    if (FragsController* f = fragsController.get())
        f->onAddedFragBonus.Unsubscribe(this, &Achievement::HeardFrag);
    fragsController.reset();
}

MissionScenario* Achievement::AsMission(Scenario& scenario) {
    return dynamic_cast<MissionScenario*>(&scenario);
}

float Achievement::MissionTime(const Scenario& scenario) {
    const ScenarioTimer* timer = scenario.scenarioTimer.get();
    return timer ? timer->value() : 0;
}
