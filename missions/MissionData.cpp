/*
 * Builds store keys from the record's object name and reads or writes the mission's progress
 * through them. Reads give a default for a missing key and correct or reject values that make no
 * sense, with one line on stderr per key. UpdateStatus raises this record and opens the next one.
 * UpdateHighscore writes score and ghost together, and ghostTrack relies on that pairing when it
 * compares the two.
 */
#include "missions/MissionData.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/store/KeyValueStore.h"
#include "missions/MissionGhost.h"
#include "missions/MissionLoader.h"
#include "player/Player.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

SKY_REFLECT(MissionData) {
    SKY_FIELD(nextMission);
    SKY_FIELD(mission);
    SKY_FIELD(alwaysOpen);
    SKY_FIELD(hidden);
    SKY_FIELD(earnsMedals);
}

const std::vector<std::pair<const char*, int>>& engine::EnumNames<MissionData::Status>::Get() {
    // The numbers must match the values of the Status enum.
    static const std::vector<std::pair<const char*, int>> names = {
        {"Close", 0}, {"Open", 1}, {"Done", 2}, {"Good", 3}, {"Great", 4}, {"Awesome", 5}};
    return names;
}

// Good gives 1, Great 2 and Awesome 3; Done is a win without a medal and gives 0.
int MissionData::GetMedalCountFromStatus(Status status) {
    return status >= Status::Good ? static_cast<int>(status) - 2 : 0;
}

// Patterns are compared by text, not by pointer. The returned reference holds as long as no more
// than the eight reserved entries are used; after a rename the same string is rewritten in place,
// so a reference kept from before then reads the new key.
const std::string& MissionData::Key(const char* pattern) const {
    const std::string& n = name();
    auto it = std::find_if(keys_.begin(), keys_.end(), [&](const CachedKey& k) {
        return std::strcmp(k.pattern, pattern) == 0;
    });
    if (it == keys_.end()) {
        // Room for every pattern at once: a key handed out stays where it is.
        if (keys_.empty()) keys_.reserve(8);
        it = keys_.insert(keys_.end(), CachedKey{pattern, {}, {}});
    }
    if (it->key.empty() || it->name != n) { // first use, or renamed since
        it->name = n;
        it->key = pattern;
        if (const size_t at = it->key.find("{0}"); at != std::string::npos)
            it->key.replace(at, 3, n);
    }
    return it->key;
}

namespace {
// A bad stored value is told once per key and run, not at every read of the property.
void ReportOnce(const std::string& key, const std::string& what) {
    // Only the key is remembered, so a different problem found later under the same key is not
    // printed.
    static std::set<std::string> told;
    if (told.insert(key).second)
        std::fprintf(stderr, "save data: key \"%s\" %s\n", key.c_str(), what.c_str());
}
} // namespace

MissionData::Status MissionData::status() const {
    engine::KeyValueStore& store = engine::Store();
    const std::string& key = Key(STATUS_KEY);
    if (!store.HasKey(key)) return Status::Close;
    const int value = store.GetInt(key);
    // A stored 9 reads as 5 and a stored -1 as 0; the store itself is left as it was.
    const int clamped = std::clamp(value, 0, static_cast<int>(Status::Awesome));
    if (clamped != value)
        ReportOnce(key, "holds " + std::to_string(value) + ", not a mission status 0..5; reading " +
                            std::to_string(clamped));
    return static_cast<Status>(clamped);
}

void MissionData::setStatus(Status value) {
    engine::Store().SetInt(Key(STATUS_KEY), static_cast<int>(value));
}

int MissionData::highscore() const {
    engine::KeyValueStore& store = engine::Store();
    const std::string& key = Key(BEST_SCORE_KEY);
    return store.HasKey(key) ? store.GetInt(key) : 0;
}

void MissionData::setHighscore(int value) {
    engine::Store().SetInt(Key(BEST_SCORE_KEY), value);
}

float MissionData::bestTime() const {
    engine::KeyValueStore& store = engine::Store();
    const std::string& key = Key(BEST_TIME_KEY);
    if (!store.HasKey(key)) return FLT_MAX;
    const float t = store.GetFloat(key, FLT_MAX);
    // NaN compares false with every number, so it is treated like a missing time instead of being
    // passed on.
    if (std::isnan(t)) {
        ReportOnce(key, "holds no number; reading it as never set");
        return FLT_MAX;
    }
    return t;
}

void MissionData::setBestTime(float seconds) {
    if (std::isnan(seconds)) return; // nothing sound to keep
    // 83.47 seconds becomes 834.7, is cut to 834 and is stored as 83.4.
    engine::Store().SetFloat(Key(BEST_TIME_KEY), std::trunc(seconds * 10) / 10);
}

bool MissionData::open() const {
    return Game::debugMode() || alwaysOpen || status() != Status::Close;
}

void MissionData::Load() {
    // Set before the scene loads, so that the number is already there when the scene's objects ask
    // MissionLoader for it.
    MissionLoader::SetMission(mission);
    Game::LoadLevel(Game::CAMPAIGN_SCENE);
}

// The status only rises here: Good reported over a stored Great writes nothing and leaves the
// medal count alone.
void MissionData::UpdateStatus(Status value) {
    value = std::clamp(value, Status::Close, Status::Awesome);
    if (status() < value) {
        setStatus(value);
        Player::UpdateMedalCount();
    }
    if (MissionData* next = nextMission.get()) next->Open();
}

void MissionData::Open() {
    // The check keeps a mission already won from falling back to Open when the one before it is
    // won again.
    if (status() == Status::Close) setStatus(Status::Open);
}

std::optional<GhostTrack> MissionData::ghostTrack() const {
    engine::KeyValueStore& store = engine::Store();
    const std::string& key = Key(GHOST_KEY);
    if (!store.HasKey(key)) return std::nullopt;
    std::string why;
    std::optional<GhostTrack> track = GhostTrack::Decode(store.GetString(key), why);
    if (track && track->mission != static_cast<int>(mission)) {
        why = "it is the track of mission " + std::to_string(track->mission) + ", not of " +
              std::to_string(static_cast<int>(mission));
        // Dropping the track here sends it to the same report as a failed decode. A score changed
        // through setHighscore alone also ends here, since the old ghost no longer matches it.
        track.reset();
    } else if (track && track->score != highscore()) {
        why = "it is of a run that scored " + std::to_string(track->score) +
              ", not of the best score " + std::to_string(highscore());
        track.reset();
    }
    if (!track) ReportOnce(key, "holds no ghost track this game can fly: " + why + "; ignored");
    return track;
}

bool MissionData::UpdateHighscore(int value) {
    return UpdateHighscore(value, MissionGhost::FinishedRun(static_cast<int>(mission)));
}

bool MissionData::UpdateHighscore(int value, const GhostTrack* run) {
    // A missing score reads as 0, so a first result of 0 or less is not stored.
    if (highscore() >= value) return false;
    std::vector<engine::StoreWrite> writes = {{Key(BEST_SCORE_KEY), value}};
    if (run) {
        // The run is copied because it belongs to the recorder, which leaves its score at 0;
        // mission and score are stamped on the copy so that ghostTrack accepts it later.
        GhostTrack track = *run;
        track.mission = static_cast<int>(mission);
        track.score = value;
        writes.push_back({Key(GHOST_KEY), track.Encode()});
    } else {
        writes.push_back({Key(GHOST_KEY), std::monostate{}});
    }
    engine::Store().Write(writes);
    return true;
}

void MissionData::SetComplete() {
    setStatus(Status::Done);
}

void MissionData::Reset() {
    // With the keys gone the reads fall back to Close, 0, FLT_MAX and no ghost; a mission with
    // alwaysOpen set stays open.
    engine::KeyValueStore& store = engine::Store();
    store.DeleteKey(Key(BEST_TIME_KEY));
    store.DeleteKey(Key(STATUS_KEY));
    store.DeleteKey(Key(BEST_SCORE_KEY));
    store.DeleteKey(Key(GHOST_KEY));
}
