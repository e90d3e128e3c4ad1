/*
 * Writes the configured status into one campaign record, once.
 */
#include "achievements/MissionStatusPatch.h"

#include "engine/core/FieldCodecs.h"
#include "missions/CampaignData.h"

SKY_REFLECT(MissionStatusPatch) {
    SKY_FIELD(missionIndex);
    SKY_FIELD(status);
}

void MissionStatusPatch::Apply() {
    if (done()) return;
    const CampaignData* campaign = CampaignData::Find();
    MissionData* record = campaign ? campaign->record(missionIndex) : nullptr;
    if (!record) return;
    record->setStatus(status);
    // Marked only after the status is set, so the early return above leaves the key unwritten.
    MarkDone();
}
