/*
 * Gives the direct children new random heights, then refreshes what is derived from them. The road
 * and the landscape are both optional, and each is skipped when its reference is empty.
 */
#include "world/HeightGenerator.h"

#include "engine/core/FieldCodecs.h"
#include "world/Landscape.h"
#include "world/RoadBulder.h"

#include <algorithm>

SKY_REFLECT(HeightGenerator) {
    SKY_FIELD(interval);
    SKY_FIELD(roadBulder);
    SKY_FIELD(landscape);
    SKY_FIELD(ignorePoints);
    SKY_FIELD(generateAtStart);
    r.Method("Generate", &HeightGenerator::Generate);
}

void HeightGenerator::Generate() {
    float baseY = position().y;
    for (engine::Transform* child : goTransform().children()) {
        bool ignored = std::any_of(
            ignorePoints.begin(), ignorePoints.end(),
            [child](const engine::Ref<engine::Transform>& p) { return p.get() == child; });
        if (ignored) continue;
        engine::Vec3 p = child->position();
        // Set from the generator's y and not added to the old height, so repeated runs do not
        // drift. With baseY -5 a draw of 0.7 gives -4.3.
        p.y = baseY + interval.random();
        child->setPosition(p);
    }
    if (RoadBulder* road = roadBulder.get()) road->BuildRoad();
    // Has to follow the loop: the table is sampled from the child positions as they stand at this
    // call.
    if (Landscape* l = landscape.get()) l->CalculateHeightMap();
}

void HeightGenerator::Start() {
    if (generateAtStart) Generate();
}
