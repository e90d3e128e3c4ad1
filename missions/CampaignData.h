// The campaign: the mission records in campaign order, and the totals the menus, the player and
// the achievements ask for. The last record (the credits) is never counted; hidden records are
// neither counted nor shown, and skipping them never moves a shown record out of reach.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "missions/MissionData.h"

#include <string>
#include <vector>

class CampaignData : public engine::Behaviour {
    SKY_COMPONENT(CampaignData, engine::Behaviour)

public:
    static constexpr const char* TAG = "CampaignData";
    // The resource read when the scene holds no campaign: the stored template itself, not a copy.
    static constexpr const char* RESOURCE = "CampaignData";

    std::vector<engine::Ref<MissionData>> missionData; // record i is mission number i

    // The campaign on the object tagged "CampaignData", else the resource's; or none.
    static CampaignData* Find();

    // The record of a mission number, or none.
    MissionData* record(int mission) const;
    // The records the campaign screen shows, in order: every one but the last, hidden ones
    // left out.
    std::vector<MissionData*> shownMissions() const;
    // The same, one at a time, with no list made (the totals are read in play).
    template <class F>
    void ForEachShownMission(F&& visit) const {
        for (size_t i = 0; i + 1 < missionData.size(); ++i)
            if (MissionData* m = missionData[i].get(); m && !m->hidden) visit(*m);
    }
    int missionCount() const;
    // Every record, the last and hidden ones included, whose status is above Open.
    int completedMissionCount() const;
    // Sum of every record's best score.
    int highscore() const;
    // Medals of the shown records.
    int GetMedalCount() const;
    // Three for each shown record that can earn medals: what the player can still win, so a
    // full campaign reads as full (the tutorial, which earns none, adds nothing).
    int GetMaxMedalCount() const;
    void ResetData();

    // The record rules of the data checker (each problem as "pointer: message", pointers
    // relative to the component). With requireResources, a mission whose resource is missing is
    // a problem too; without, only the resources that exist are checked (their kind, their map).
    static void CheckRecords(const CampaignData& campaign, bool requireResources,
                             std::vector<std::string>& problems);
};
