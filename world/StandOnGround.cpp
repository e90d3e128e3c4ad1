/*
 * Start finds the landscape, has its height table built if need be, and changes only the object's
 * y to the lowest height that LowestGround samples.
 */
#include "world/StandOnGround.h"

#include "engine/core/FieldCodecs.h"
#include "world/Landscape.h"

#include <algorithm>
#include <cmath>

SKY_REFLECT(StandOnGround) {
    SKY_FIELD(halfLength);
    r.Validator([](const StandOnGround& s, std::vector<std::string>& problems) {
        if (s.halfLength < 0) problems.push_back("halfLength: a footprint can't be negative");
    });
}

float StandOnGround::LowestGround(const Landscape& landscape, engine::Vec3 point,
                                  float halfLength) {
    float lowest = landscape.GetHeight(point);
    // Without a footprint, the height under the point itself is the answer.
    if (!(halfLength > 0)) return lowest;
    const int steps = static_cast<int>(std::ceil(2 * halfLength / Landscape::ACCURACY));
    for (int i = 0; i <= steps; ++i) {
        engine::Vec3 p = point;
        // The offset is capped at the full stretch so the last sample falls on the far end. If the
        // spacing were 0.3 and halfLength 1, there would be 7 steps, the last cut from 2.1 to 2.
        p.z = point.z - halfLength + std::min(2 * halfLength, i * Landscape::ACCURACY);
        lowest = std::min(lowest, landscape.GetHeight(p));
    }
    return lowest;
}

void StandOnGround::Start() {
    Landscape* ground = Landscape::Find();
    if (!ground) return;
    // The landscape builds its table in its own Start, which may come after this one.
    if (ground->heightMap.empty() && ground->calculateAtStart) ground->CalculateHeightMap();
    engine::Vec3 p = position();
    p.y = LowestGround(*ground, p, halfLength);
    setPosition(p);
}
