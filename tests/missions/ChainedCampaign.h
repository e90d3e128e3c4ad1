// A campaign built in code for tests: an object tagged "CampaignData" at the scene's root with
// `count` chained records named by `nameFormat` from 1 ("Mission1", "Mission2", ..., as the game's
// data names them; record i plays campaign mission i), the first `open` of them always open.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "missions/CampaignData.h"

#include <cstdio>

inline CampaignData* ChainedCampaign(engine::Runtime& rt, int count, int open,
                                     const char* nameFormat = "Mission%d") {
    engine::GameObject* o = rt.CreateObject("CampaignData");
    o->setTag(CampaignData::TAG);
    auto* campaign = o->AddComponent<CampaignData>();
    for (int i = 0; i < count; ++i) {
        char name[24]; // room for any int, so the debug build's truncation check passes
        std::snprintf(name, sizeof name, nameFormat, i + 1);
        engine::GameObject* r = rt.CreateObject(name);
        r->transform().SetParent(&o->transform(), false);
        auto* m = r->AddComponent<MissionData>();
        m->mission = static_cast<Scenario::Campaign>(i);
        m->alwaysOpen = i < open;
        if (i > 0) campaign->missionData.back()->nextMission = m;
        campaign->missionData.emplace_back(m);
    }
    return campaign;
}
