/*
 * Runs a list of waves as a cycle: a wave is made active, waits out its delay in FixedUpdate, and
 * is sent whole by SpawnWave. Losses come back through OnUnitDestroyed, and when none is left the
 * kind's WaveOver activates the next wave or calls EndWaves. At most one wave waits at a time,
 * held as a copy in activeWave_.
 */
#include "spawning/WaveSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "spawning/SpawnPoints.h"

// A wave's units are made in one step: each needs a point of its own, or identical planes
// made on one node fly as one forever. "" when the wave's place gives them that.
std::string WaveSpawner::OwnPoints(const Wave& wave) {
    const MissionUnitSpawnerDelegate* d = wave.spawnerDelegate.get();
    // One unit has nothing to share a point with; a missing delegate gets its own message from the
    // validator.
    if (!d || wave.unitCount <= 1) return "";
    const std::string units = std::to_string(wave.unitCount) + " units";
    const SpawnArea* area = d->place();
    if (!area)
        return units + " from one fixed node: they would stand on one another; a wave from a "
                       "node is of 1";
    const auto* points = dynamic_cast<const SpawnPoints*>(area);
    if (!points)
        return units + " from a place that may give two of them one point; use SpawnPoints";
    if (points->random)
        return units + " from random SpawnPoints, which may give two of them one point";
    // Points are handed out cyclically, so 4 units on 3 points would put the fourth on the first
    // one's point. With enough points it does not matter which turn the wave starts at.
    if (points->points.size() < static_cast<size_t>(wave.unitCount))
        return units + " from " + std::to_string(points->points.size()) +
               " SpawnPoints: some would share a point";
    return "";
}

SKY_REFLECT(WaveSpawner) {
    r.Abstract();
    SKY_FIELD(waves);
    r.Validator([](const WaveSpawner& s, std::vector<std::string>& problems) {
        if (s.waves.empty())
            problems.push_back("waves: needs at least one wave, or the spawner sends nothing");
        for (size_t i = 0; i < s.waves.size(); ++i) {
            const std::string at = "waves/" + std::to_string(i);
            if (!s.waves[i].spawnerDelegate.get())
                problems.push_back(at + "/spawnerDelegate: the delegate that makes the wave");
            if (s.waves[i].unitCount <= 0)
                problems.push_back(at + "/unitCount: a wave needs at least one unit");
            if (s.waves[i].spawnDelay < 0)
                problems.push_back(at + "/spawnDelay: must not be negative");
            if (std::string why = OwnPoints(s.waves[i]); !why.empty())
                problems.push_back(at + ": " + why);
        }
    });
}

void WaveSpawner::SetActive(bool value) {
    if (!value) return;
    if (waves.empty()) {
        if (!hasFinished()) Finish();
        return;
    }
    // Calling this again while a wave waits restarts its delay from 0.
    ActivateWave(waveIndex_);
}

bool WaveSpawner::ActivateWave(int i) {
    // An index past the end is how the kinds learn that the waves have run out; the active wave is
    // left as it was.
    if (i < 0 || i >= static_cast<int>(waves.size())) return false;
    SetActiveWave(waves[static_cast<size_t>(i)]);
    return true;
}

void WaveSpawner::SetActiveWave(const Wave& wave) {
    timer = 0;
    activeWave_ = wave;
}

void WaveSpawner::EndWaves() {
    // Cleared so that no later step sends a wave after the finish.
    activeWave_.reset();
    Finish();
}

void WaveSpawner::FixedUpdate() {
    if (!activeWave_) return;
    timer += engine::Time::deltaTime();
    if (timer > activeWave_->spawnDelay) {
        // Copied and cleared before sending: a wave that brings nothing calls WaveOver inside
        // SpawnWave, which may already activate the next one. Clearing afterwards would wipe that
        // out.
        const Wave wave = *activeWave_;
        activeWave_.reset();
        SpawnWave(wave);
    }
}

void WaveSpawner::SpawnWave(const Wave& wave) {
    MissionUnitSpawnerDelegate* delegate = wave.spawnerDelegate.get();
    for (int i = 0; delegate && i < wave.unitCount; ++i) {
        Target* unit = delegate->SpawnUnit();
        // A failed unit is not retried: of 5 wanted with 2 failing, the wave is over after 3
        // losses.
        if (!unit) continue;
        unit->onDestroyed.Subscribe(this, &WaveSpawner::OnUnitDestroyed);
        ++unitLimit;
        ++unitCount;
        UnitSpawned(*unit);
    }
    if (unitLimit <= 0) WaveOver(); // nothing came: nothing to wipe out
}

void WaveSpawner::OnUnitDestroyed(Target& unit) {
    unit.onDestroyed.Unsubscribe(this, &WaveSpawner::OnUnitDestroyed);
    --unitLimit;
    // Runs before CheckExhausted, so the next wave is already chosen when that check is made.
    if (unitLimit <= 0) WaveOver();
    CheckExhausted();
}
