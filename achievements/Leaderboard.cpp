/*
 * Keeps one integer per id directly in the key-value store, with no copy in the object, and finds
 * leaderboards by their runtime type.
 */
#include "achievements/Leaderboard.h"

#include "achievements/AchievementsController.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"

SKY_REFLECT(Leaderboard) {
    SKY_FIELD(id).Required("a leaderboard's id is its key in the save");
    r.Abstract();
}

int Leaderboard::score() const {
    return engine::Store().GetInt(id, 0);
}

void Leaderboard::setScore(int value) {
    engine::Store().SetInt(id, value);
}

void Leaderboard::UpdateScore(int value) {
    // Stored before the event, so a handler that calls score() reads the new value.
    setScore(value);
    onScoreUpdated.Raise(*this);
}

void Leaderboard::Reset() {
    engine::Store().DeleteKey(id);
}

Leaderboard* Leaderboard::FindFirst(const engine::TypeInfo& kind) {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    auto first = [&]() -> Leaderboard* {
        for (Leaderboard* l : rt->FindObjectsOfType<Leaderboard>())
            if (l->GetType().Is(kind)) return l;
        return nullptr;
    };
    if (Leaderboard* found = first()) return found;
    // Find() is called here for its side effect: the second search can then see the leaderboards
    // that came with the controller.
    return AchievementsController::Find() ? first() : nullptr;
}
