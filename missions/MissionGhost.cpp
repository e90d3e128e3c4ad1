/*
 * Records the player's plane on the mission's clock while the best run's ghost flies on the same
 * clock. MissionStarted resets the recorder and loads the ghost if the switch is on; LateUpdate
 * then moves the clock, adds samples and places the ghost. Weapon events only set flags, which
 * Record folds into the newest sample. FinishedRun gives the recording out only after
 * MissionFinished, so a new best must be stored after that call to keep its track.
 */
#include "missions/MissionGhost.h"

#include "combat/Airplane.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "missions/CampaignData.h"
#include "missions/GhostPlane.h"
#include "missions/MissionData.h"
#include "missions/MissionLoader.h"
#include "missions/MissionScenario.h"
#include "player/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

SKY_REFLECT(MissionGhost) {}

bool MissionGhost::enabled() {
    engine::KeyValueStore& store = engine::Store();
    // A save without the key has the ghost on, and so does a value other than 0 or 1.
    if (!store.HasKey(ENABLED_KEY)) return true;
    const int value = store.GetInt(ENABLED_KEY, 1);
    if (value != 0 && value != 1) {
        static bool told = false;
        if (!told)
            std::fprintf(stderr,
                         "save data: key \"%s\" holds %d, not 0 (off) or 1 (on); reading on\n",
                         ENABLED_KEY, value);
        told = true;
    }
    return value != 0;
}

void MissionGhost::setEnabled(bool value) {
    // Stored first, because ApplySwitch reads the setting back from the store.
    engine::Store().SetInt(ENABLED_KEY, value ? 1 : 0);
    if (MissionGhost* g = Find()) g->ApplySwitch();
}

void MissionGhost::ApplySwitch() {
    if (!started_) return;
    const bool on = enabled();
    // The track is read at most once, when the switch is first found on, even in mid-mission.
    // Switching off only deactivates the plane, so switching on again continues at the current
    // clock.
    if (on && !ghostLoaded_) StartGhost();
    if (GhostPlane* g = ghost_.get()) g->gameObject().SetActive(on);
}

MissionGhost* MissionGhost::Find() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? rt->FindObjectOfType<MissionGhost>() : nullptr;
}

const GhostTrack* MissionGhost::FinishedRun(int mission) {
    const MissionGhost* g = Find();
    if (!g || !g->finished_ || g->recorded_.mission != mission) return nullptr;
    // Points into the component, so it is good only while that lives; callers copy what they keep.
    return &g->recorded_;
}

std::optional<int> MissionGhost::ghostScore() const {
    const GhostPlane* g = ghost_.get();
    if (g && g->gameObject().activeSelf()) return g->track().score;
    return std::nullopt;
}

MissionData* MissionGhost::record() const {
    if (!MissionLoader::Find()) return nullptr; // a scene of its own (a test scene, the Dogfight)
    const CampaignData* campaign = CampaignData::Find();
    return campaign ? campaign->record(MissionLoader::mission()) : nullptr;
}

void MissionGhost::MissionStarted() {
    if (started_) return;
    started_ = true;
    recording_ = true;
    startFrame_ = true;
    clock_ = 0;
    recorded_ = GhostTrack();
    recorded_.mission = MissionLoader::mission();
    const MissionScenario* scenario = gameObject().GetComponent<MissionScenario>();
    const PlayerSpawner* spawner = scenario ? scenario->playerSpawner.get() : nullptr;
    const int planes = spawner ? static_cast<int>(spawner->prefabs.size()) : 0;
    // As the spawner does: a plane type it has no template for flies plane 0.
    const int type = Player::planeType();
    // With three templates, type 2 stays 2 and type 5 is recorded as 0. StartGhost later uses this
    // number as an index into the same list.
    recorded_.planeType = type >= 0 && type < planes ? type : 0;
    // Needs recording_ already true: the sample may find a new plane and call Watch, which
    // subscribes to its weapons only while recording.
    last_ = PlaneSample();
    lastClock_ = 0;
    next_ = 0;
    // Must come after started_ is set, as ApplySwitch returns at once before the start.
    ApplySwitch();
    Report();
}

void MissionGhost::StartGhost() {
    MissionData* r = record();
    // Set before the early returns, so a missing or unusable track is not looked up again at every
    // switch.
    ghostLoaded_ = true;
    if (!r) return;
    std::optional<GhostTrack> track = r->ghostTrack();
    if (!track) return;
    const MissionScenario* scenario = gameObject().GetComponent<MissionScenario>();
    const PlayerSpawner* spawner = scenario ? scenario->playerSpawner.get() : nullptr;
    const Target* prefab = nullptr;
    if (spawner && track->planeType >= 0 &&
        track->planeType < static_cast<int>(spawner->prefabs.size()))
        prefab = spawner->prefabs[static_cast<size_t>(track->planeType)].get();
    if (!prefab) {
        std::fprintf(stderr,
                     "save data: the ghost of \"%s\" flew plane %d, which this mission has no "
                     "plane for; flying without a ghost\n",
                     r->name().c_str(), track->planeType);
        return;
    }
    ghost_ = GhostPlane::Make(prefab->gameObject(), std::move(*track));
}

void MissionGhost::MissionFinished() {
    if (!started_ || finished_) return;
    finished_ = true;
    // Runs while recording_ is still true, and takes in shots fired since the last LateUpdate.
    Record(); // up to the end's own moment
    recording_ = false;
    Watch(nullptr);
    Report();
}

void MissionGhost::LateUpdate() {
    if (!started_) return;
    // The start is pressed in the middle of a frame: the clock starts with the next one.
    if (!startFrame_) clock_ += engine::Time::deltaTime();
    startFrame_ = false;
    const MissionScenario* scenario = gameObject().GetComponent<MissionScenario>();
    const ScenarioTimer* timer = scenario ? scenario->scenarioTimer.get() : nullptr;
    // Small differences are left alone so that the clock runs smoothly; with a fixed step of 0.02
    // s, only a gap above 0.04 s makes it jump to the timer. A paused timer is not followed.
    if (timer && !timer->pause &&
        std::fabs(clock_ - timer->value()) > 2 * engine::Time::fixedDeltaTime())
        clock_ = timer->value();
    if (recording_) Record();
    if (GhostPlane* g = ghost_.get())
        if (g->gameObject().activeSelf()) g->FlyTo(clock_);
}

GhostTrack::Sample MissionGhost::PlaneSample() {
    const Player* player = Player::Find();
    Target* plane = player ? player->plane.get() : nullptr;
    // Checked at each sample, so a plane spawned later gets its weapons watched without a call
    // from the spawner.
    if (plane != watched_.get()) Watch(plane);
    GhostTrack::Sample s;
    // A lost plane gives the default sample, whose present is false.
    if (!plane || !plane->isAlive()) return s;
    const engine::Transform* t = &plane->transform();
    // An airplane's movement may name an inner transform; its place and nose are taken when it is
    // set, otherwise the target's own.
    if (const auto* airplane = dynamic_cast<const Airplane*>(plane))
        if (const PlaneMovementExt* m = airplane->movement.get())
            if (const engine::Transform* visible = m->plane.get()) t = visible;
    s.present = true;
    s.z = t->position().z;
    s.y = t->position().y;
    s.angle = GhostTrack::AngleOf(t->forward());
    return s;
}

// Frames and samples have different rates, so one call may add none or several. From clock 0.18 to
// 0.22, sample 2 is due at 0.2 and lies at f = 0.5; a slow frame from 0.18 to 0.41 adds samples 2,
// 3 and 4.
void MissionGhost::Record() {
    const GhostTrack::Sample now = PlaneSample();
    auto& samples = recorded_.samples;
    // Every sample time up to now, placed between the last frame's pose and this one's.
    while (next_ < GhostTrack::MAX_SAMPLES &&
           static_cast<float>(next_) / GhostTrack::RATE <= clock_ + 1e-5f) {
        const float t = static_cast<float>(next_) / GhostTrack::RATE;
        // When the clock has not advanced, as at the first sample at 0, the current pose is taken
        // whole and nothing is divided by zero.
        const float f = clock_ > lastClock_
                            ? std::clamp((t - lastClock_) / (clock_ - lastClock_), 0.f, 1.f)
                            : 1.f;
        samples.push_back(GhostTrack::Rounded(GhostTrack::Blend(last_, now, f)));
        ++next_;
    }
    if (!samples.empty()) {
        // Several frames share a sample, about six at 60 frames a second, so a flag once set must
        // survive the later frames without a shot.
        samples.back().fired = samples.back().fired || fired_;
        samples.back().bombed = samples.back().bombed || bombed_;
    }
    fired_ = bombed_ = false;
    last_ = now;
    lastClock_ = clock_;
}

// Lets go of the old plane's weapons before taking the new one's. With null, or when not
// recording, it only unsubscribes.
void MissionGhost::Watch(Target* plane) {
    if (MachineGun* gun = gun_.get()) gun->onFire.Unsubscribe(this, &MissionGhost::OnShot);
    if (BombLauncher* bay = bay_.get()) bay->onFire.Unsubscribe(this, &MissionGhost::OnBomb);
    gun_ = nullptr;
    bay_ = nullptr;
    watched_ = plane;
    auto* airplane = dynamic_cast<Airplane*>(plane);
    if (!airplane || !recording_) return;
    if (MachineGun* gun = airplane->machineGun.get()) {
        gun_ = gun;
        gun->onFire.Subscribe(this, &MissionGhost::OnShot);
    }
    if (BombLauncher* bay = airplane->bombLauncher.get()) {
        bay_ = bay;
        bay->onFire.Subscribe(this, &MissionGhost::OnBomb);
    }
}

void MissionGhost::OnShot(Weapon&) {
    fired_ = true;
}

void MissionGhost::OnBomb(Weapon&) {
    bombed_ = true;
}

void MissionGhost::OnDestroy() {
    // The weapons may outlive this component and must not call into it afterwards. The ghost is an
    // object of its own and has to be destroyed separately.
    Watch(nullptr);
    if (GhostPlane* g = ghost_.get()) engine::Runtime::Current().Destroy(&g->gameObject());
}

void MissionGhost::Report() {
    if (!record()) return;
    const GhostPlane* g = ghost_.get();
    // False also when a loaded ghost is switched off, while its score is still reported below.
    engine::RunReport::Set("ghost", ghostScore().has_value());
    if (g) engine::RunReport::Set("ghostScore", g->track().score);
    engine::RunReport::Set("ghostSamples", recorded_.samples.size());
    engine::RunReport::Set("ghostFlashes", g ? g->flashes() : 0);
}
