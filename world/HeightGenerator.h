// Authoring tool: gives the profile points under it random heights, then rebuilds the road
// along them and the landscape's height table.
#pragma once

#include "core/AObject.h"
#include "core/Interval.h"

#include <vector>

class Landscape;
class RoadBulder;

class HeightGenerator : public AObject {
    SKY_COMPONENT(HeightGenerator, AObject)

public:
    Interval interval;                  // random height above the generator's own y
    engine::Ref<RoadBulder> roadBulder; // rebuilt along the moved points, optional
    engine::Ref<Landscape> landscape;
    std::vector<engine::Ref<engine::Transform>> ignorePoints; // children that keep their height
    bool generateAtStart = false;

    // Re-rolls the height of every direct child not in ignorePoints (x and z kept), then
    // rebuilds road and table.
    void Generate();

    void Start() override;
};
