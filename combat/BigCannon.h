// A structure that shells a list of targets: once the mission has started it fires an aimed
// shell at the first target left on its list every `cooldown` seconds (the first one `cooldown`
// after the start). Destroyed targets leave the list; with none left it keeps resetting its
// timer and never fires. Destroyed itself, it stops, as its behaviour is disabled.
#pragma once

#include "combat/AimShell.h"
#include "combat/MissionListener.h"
#include "combat/Structure.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

class BigCannon : public Structure, public MissionListener {
    SKY_COMPONENT(BigCannon, Structure)

public:
    engine::Ref<engine::Transform> point; // the muzzle: the shells' place and orientation
    engine::Ref<AimShell> aimShell;       // the template
    float cooldown = 0;                   // seconds between shots
    std::vector<engine::Ref<Target>> targets;
    // While true it neither counts down nor fires; the mission's start clears it.
    bool deactivate = false;
    float timer = 0; // seconds to the next shot

    // Resets the timer; with a target left, one aimed shell at it (owner id 0) and the view's
    // fire clip.
    void Fire();

    void MissionStarted() override { deactivate = false; }
    void MissionFinished() override {}

    void Start() override;
    void FixedUpdate() override;

private:
    void OnTargetDestroyed(Target& target);
};
