// Authoring tool: gives the profile points under it random heights, then rebuilds the road
// along them and the landscape's height table.
#pragma once

#include "core/AObject.h"
#include "core/Interval.h"

#include <vector>

class Landscape;

class HeightGenerator : public AObject {
    SKY_COMPONENT(HeightGenerator, AObject)

public:
    Interval interval; // random height above the generator's own y
    // SEAM: the road builder (RoadBulder) to rebuild afterwards; typed once the road lands.
    engine::Ref<engine::GameObject> roadBulder;
    engine::Ref<Landscape> landscape;
    std::vector<engine::Ref<engine::Transform>> ignorePoints; // children that keep their height
    bool generateAtStart = false;

    // Re-rolls the height of every direct child not in ignorePoints (x and z kept), then
    // rebuilds road and table.
    void Generate();

    void Start() override;
};
