/*
 * Opens one record when its predecessor is completed, and counts as run even if there was nothing
 * to change.
 */
#include "achievements/OpenMissionPatch.h"

#include "engine/core/FieldCodecs.h"
#include "engine/store/KeyValueStore.h"
#include "missions/CampaignData.h"

SKY_REFLECT(OpenMissionPatch) {
    SKY_FIELD(missionIndex);
}

void OpenMissionPatch::Apply() {
    if (done()) return;
    const CampaignData* campaign = CampaignData::Find();
    if (!campaign) return;
    // Index 0 asks for record -1, which is outside the list, so such a patch stays pending.
    const MissionData* before = campaign->record(missionIndex - 1);
    MissionData* record = campaign->record(missionIndex);
    if (!before || !record) return;
    if (before->completed() && !record->open()) record->setStatus(MissionData::Status::Open);
    MarkDone();
}

void OpenMissionPatch::ResetCache() {
    engine::KeyValueStore& store = engine::Store();
    if (store.HasKey(key)) store.DeleteKey(key);
}
