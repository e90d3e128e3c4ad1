// One mission of the campaign: which mission it is, which one winning it opens, and the
// mission's progress in the key-value store under keys named after the record's object
// ("Status[Mission03]", "BestScore[...]", "BestTime[...]", and the best run's ghost track
// "Ghost[...]"). Holds nothing in memory: every property reads the store when asked.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "missions/GhostTrack.h"
#include "missions/Scenario.h"

#include <optional>
#include <string>
#include <vector>

class MissionData : public engine::Behaviour {
    SKY_COMPONENT(MissionData, engine::Behaviour)

public:
    // The stored status; also the medals: status - 2 from Good up.
    enum class Status { Close = 0, Open = 1, Done = 2, Good = 3, Great = 4, Awesome = 5 };

    static constexpr const char* STATUS_KEY = "Status[{0}]";
    static constexpr const char* BEST_SCORE_KEY = "BestScore[{0}]";
    static constexpr const char* BEST_TIME_KEY = "BestTime[{0}]";
    static constexpr const char* GHOST_KEY = "Ghost[{0}]";

    engine::Ref<MissionData> nextMission; // opened by winning this one; none for the last
    Scenario::Campaign mission = Scenario::Campaign::Mission1; // also the index in the campaign
    bool alwaysOpen = false;
    bool hidden = false; // not shown and not counted
    // False for a mission whose result never raises the status (the tutorial): it earns no
    // medal, so its three are left out of the campaign's maximum.
    bool earnsMedals = true;

    static int GetMedalCountFromStatus(Status status);

    // A missing key reads Close; a stored value outside 0..5 (a hand-edited or foreign save) is
    // clamped into it, so a record never reads a status the game cannot show.
    Status status() const;
    void setStatus(Status value);
    int highscore() const;
    void setHighscore(int value);
    // Seconds; the largest finite float when never set. Written truncated toward zero to
    // tenths. No game flow uses it.
    float bestTime() const;
    void setBestTime(float seconds);

    int medalCount() const { return GetMedalCountFromStatus(status()); }
    bool completed() const { return status() > Status::Open; }
    // Debug mode, alwaysOpen, or any status but Close.
    bool open() const;

    // Stores the mission number, shows the loading screen, loads the mission scene.
    virtual void Load();
    // Raises the stored status to `value` when that is better (and tells the player the medal
    // count may have changed), then opens the next mission either way.
    void UpdateStatus(Status value);
    void Open();
    // The track of the best run, for the ghost. None when there is none, or (said in one line
    // on the terminal, once) when the stored one cannot be used: cut short, altered, of
    // another version, or another mission's or another score's than the stored best.
    std::optional<GhostTrack> ghostTrack() const;

    // True and stored when `value` beats the best score; an equal score is no new best. The
    // new best and the track of the run that set it (MissionGhost::FinishedRun; none when no
    // run was recorded, which drops the old one) are one write, so the save never pairs a best
    // with another run's ghost.
    bool UpdateHighscore(int value);
    bool UpdateHighscore(int value, const GhostTrack* run);
    void SetComplete();
    void Reset();

    // The record's key for one of the patterns above. Kept once made: medal and score totals
    // read every record's keys in play, and would otherwise build a string at each read.
    const std::string& Key(const char* pattern) const;

private:
    struct CachedKey {
        const char* pattern;
        std::string name; // the object's name it was made for
        std::string key;
    };
    mutable std::vector<CachedKey> keys_;
};

namespace engine {
template <>
struct EnumNames<MissionData::Status> {
    static const std::vector<std::pair<const char*, int>>& Get();
};
} // namespace engine
