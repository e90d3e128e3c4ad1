/*
 * Finds or makes the controller, counts its completed achievements as medals and passes progress
 * and score events on to the listener. resourcesReference is the shared cache that Find,
 * FindOrTemplate and the scenario hook consult first. Start subscribes to the achievements and
 * leaderboards, so an Achievement::UpdateProgress travels through onProgressUpdated to
 * OnProgressUpdated and then to the listener. Two static registrations at the end tie the
 * controller to Player's medal counts and to the first scenario load, without any scene having to
 * name it.
 */
#include "achievements/AchievementsController.h"

#include "achievements/ProgressCache.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "missions/Scenario.h"
#include "player/Player.h"

#include <map>

engine::Ref<AchievementsController> AchievementsController::resourcesReference;
engine::Event<const std::string&> AchievementsController::onShowDialog;

SKY_REFLECT(AchievementsController) {
    SKY_FIELD(achievements);
    SKY_FIELD(leaderboards);
    SKY_FIELD(listener);
    // Hands the rules to CheckIds, which collects every problem it meets instead of stopping at
    // the first.
    r.Validator([](const AchievementsController& c, std::vector<std::string>& problems) {
        AchievementsController::CheckIds(c, problems);
    });
}

// Tries the cheapest source first: the cache, then a search of the scenes, then a new copy of the
// resource. Null comes back without a runtime, or when neither the scenes nor the resources have a
// controller.
AchievementsController* AchievementsController::Find() {
    if (AchievementsController* cached = resourcesReference.get()) return cached;
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    AchievementsController* found = rt->FindObjectOfType<AchievementsController>();
    if (!found)
        if (const auto* resource = engine::Resources::Load<AchievementsController>(RESOURCE)) {
            found = rt->Instantiate(*resource);
            found->gameObject().setName(RESOURCE);
        }
    resourcesReference = found;
    return found;
}

const AchievementsController* AchievementsController::FindOrTemplate() {
    // Unlike Find, this leaves resourcesReference as it was and instantiates nothing, so a medal
    // count has no side effects on the scene.
    if (const AchievementsController* live = resourcesReference.get()) return live;
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull())
        if (const auto* found = rt->FindObjectOfType<AchievementsController>()) return found;
    return engine::Resources::Load<AchievementsController>(RESOURCE);
}

void AchievementsController::ShowDialog(const std::string& text) {
    onShowDialog.Raise(text);
}

int AchievementsController::GetMedalCount() const {
    int n = 0;
    // References that resolve to nothing are passed over here, whereas GetMaxMedalCount takes the
    // size of the whole list; CheckIds reports such entries.
    for (const auto& ref : achievements)
        if (const Achievement* a = ref.get(); a && a->completed()) ++n;
    return n;
}

int AchievementsController::GetMaxMedalCount() const {
    return static_cast<int>(achievements.size());
}

Achievement* AchievementsController::Get(const std::string& id) const {
    // The first match in list order wins; CheckIds asks for unique ids so that there is only one.
    for (const auto& ref : achievements)
        if (Achievement* a = ref.get(); a && a->id == id) return a;
    return nullptr;
}

void AchievementsController::ShowAchievements() {
    if (AchievementsControllerListener* l = listener.get()) l->ShowAchievements();
}

void AchievementsController::ShowHighscores() {
    if (AchievementsControllerListener* l = listener.get()) l->ShowHighscores();
}

void AchievementsController::ResetAchievements() {
    for (const auto& ref : achievements)
        if (Achievement* a = ref.get()) a->Reset();
    // Achievement::Reset deletes the key without raising onProgressUpdated, so the listener has to
    // be told of the reset by this separate call.
    if (AchievementsControllerListener* l = listener.get()) l->ResetAchievements();
}

void AchievementsController::ResetLeaderboards() {
    for (const auto& ref : leaderboards)
        if (Leaderboard* l = ref.get()) l->Reset();
}

void AchievementsController::Awake() {
    engine::Runtime::Current().Keep(&gameObject());
    // A live controller already in the cache keeps its place, so a later one waking up does not
    // replace it.
    if (!resourcesReference.get()) resourcesReference = this;
}

void AchievementsController::Start() {
    // The listener is looked up at each event, not here, so a change of the reference takes effect
    // at the next update.
    for (const auto& ref : achievements)
        if (Achievement* a = ref.get())
            a->onProgressUpdated.Subscribe(this, &AchievementsController::OnProgressUpdated);
    for (const auto& ref : leaderboards)
        if (Leaderboard* l = ref.get())
            l->onScoreUpdated.Subscribe(this, &AchievementsController::OnScoreUpdated);
}

void AchievementsController::OnProgressUpdated(Achievement& achievement) {
    if (AchievementsControllerListener* l = listener.get()) l->AchievementUpdated(achievement);
}

void AchievementsController::OnScoreUpdated(Leaderboard& leaderboard) {
    if (AchievementsControllerListener* l = listener.get()) l->LeaderboartUpdated(leaderboard);
}

void AchievementsController::CheckIds(const AchievementsController& c,
                                      std::vector<std::string>& problems) {
    // One map serves both lists, so an achievement and a leaderboard with the same id are caught
    // too. If achievements/2 and leaderboards/0 share an id, the problem is filed under
    // leaderboards/0 and names achievements/2.
    std::map<std::string, std::string> seen; // id -> where it was first given
    auto check = [&](const std::string& field, size_t i, const std::string& id) {
        const std::string at = field + "/" + std::to_string(i);
        // Returning here keeps ids that are empty or still the default out of the map, so several
        // of them are not also reported as duplicates of each other.
        if (id.empty() || id == Achievement::DEFAULT_ID) {
            problems.push_back(at + ": needs an id of its own (its key in the save)");
            return;
        }
        if (!ProgressCache::IsValidId(id))
            problems.push_back(at + ": the id \"" + id + "\" holds \"" +
                               ProgressCache::ELEMENT_SEPARATOR + "\" or \"" +
                               ProgressCache::VALUE_SEPARATOR +
                               "\", which the progress cache uses between entries");
        // emplace leaves an existing entry untouched, so a third use of an id still points to the
        // place that gave it first.
        const auto [it, fresh] = seen.emplace(id, at);
        if (!fresh)
            problems.push_back(at + ": the id \"" + id + "\" is taken by " + it->second +
                               "; both would share one key in the save");
    };
    for (size_t i = 0; i < c.achievements.size(); ++i) {
        const Achievement* a = c.achievements[i].get();
        if (!a)
            problems.push_back("achievements/" + std::to_string(i) + ": names no Achievement");
        else
            check("achievements", i, a->id);
    }
    for (size_t i = 0; i < c.leaderboards.size(); ++i) {
        const Leaderboard* l = c.leaderboards[i].get();
        if (!l)
            problems.push_back("leaderboards/" + std::to_string(i) + ": names no Leaderboard");
        else
            check("leaderboards", i, l->id);
    }
}

namespace {
// The achievements' terms of the player's medal count and of the medals there are to win: read from
// the live controller or, before one is made, from the resource (the same stored progress), so
// counting medals makes nothing.
const bool registeredMedals =
    (Player::AddMedalSource([] {
         const AchievementsController* c = AchievementsController::FindOrTemplate();
         return c ? c->GetMedalCount() : 0;
     }),
     Player::AddMaxMedalSource([] {
         const AchievementsController* c = AchievementsController::FindOrTemplate();
         return c ? c->GetMaxMedalCount() : 0;
     }),
     true);

// A scenario loaded before anything asked for the controller: make it, and let its
// achievements hear this scenario (they subscribed too late for this raise).
void OnAnyScenarioLoaded(Scenario& scenario) {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    // With a controller already there, its achievements have their own subscription from Awake;
    // calling them here as well would make them handle the same load twice.
    if (!rt || AchievementsController::resourcesReference.get() ||
        rt->FindObjectOfType<AchievementsController>())
        return;
    if (AchievementsController* c = AchievementsController::Find())
        for (const auto& ref : c->achievements)
            if (Achievement* a = ref.get()) a->OnScenarioLoaded(scenario);
}
// A free function has no owning object, so null and the function's own address are passed in the
// owner's place.
const bool registeredBootstrap =
    (Scenario::onLoaded.Subscribe(nullptr, reinterpret_cast<uintptr_t>(&OnAnyScenarioLoaded),
                                  OnAnyScenarioLoaded),
     true);
} // namespace
