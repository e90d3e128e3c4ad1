// The ghost of a mission, on its scenario's object: records the player's flight of this run as
// a GhostTrack and, when the mission's record holds the track of its best run (and the ghost is
// switched on), flies that track as a GhostPlane beside the player.
//
// Its clock is the mission's: it starts at 0 when the scenario tells its listeners the mission
// has started, runs with the frames' scaled time (so it stands still in the pause menu) and is
// held to the scenario timer within two physics steps. The recording ends with the mission;
// the ghost flies on to the end of its track. The best score and this run's track are stored
// together by MissionData::UpdateHighscore.
//
// With a record (a mission the loader brought in) the run's report gets its own fields:
// `ghost` (a ghost flew), `ghostScore`, `ghostFlashes` and `ghostSamples`.
#pragma once

#include "combat/MissionListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "missions/GhostPlane.h"
#include "missions/GhostTrack.h"

#include <optional>

class BombLauncher;
class MachineGun;
class MissionData;
class Target;
class Weapon;

class MissionGhost : public engine::Behaviour, public MissionListener {
    SKY_COMPONENT(MissionGhost, engine::Behaviour)

public:
    // The player's switch in the pause menu: 1 on (also when never set), 0 off.
    static constexpr const char* ENABLED_KEY = "Ghost";

    static bool enabled();
    // Stores the switch, and shows or hides the scene's ghost at once.
    static void setEnabled(bool value);
    // The scene's ghost, or none.
    static MissionGhost* Find();
    // This scene's finished recording when it is a run of `mission`; none while the mission
    // runs, for another mission, or with no ghost in the scene.
    static const GhostTrack* FinishedRun(int mission);

    float clock() const { return clock_; }
    bool recording() const { return recording_; }
    const GhostTrack& recorded() const { return recorded_; }
    GhostPlane* ghost() const { return ghost_.get(); }
    // The score of the run the ghost flies, while one flies (it is switched off: none).
    std::optional<int> ghostScore() const;

    void MissionStarted() override;
    void MissionFinished() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The record of the mission the loader brought into this scene, or none.
    MissionData* record() const;
    void StartGhost();
    // The switch as stored: the ghost of this run brought in (once) or shown, or hidden.
    void ApplySwitch();
    void Record();
    GhostTrack::Sample PlaneSample();
    void Watch(Target* plane);
    void OnShot(Weapon& weapon);
    void OnBomb(Weapon& weapon);
    void Report();

    engine::Ref<GhostPlane> ghost_;
    engine::Ref<Target> watched_;
    engine::Ref<MachineGun> gun_;
    engine::Ref<BombLauncher> bay_;
    GhostTrack recorded_;
    GhostTrack::Sample last_;
    float lastClock_ = 0;
    size_t next_ = 0;
    bool fired_ = false, bombed_ = false;
    float clock_ = 0;
    bool started_ = false, finished_ = false, recording_ = false, startFrame_ = false;
    bool ghostLoaded_ = false; // the stored track was read this run (whatever it held)
};
