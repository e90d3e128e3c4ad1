#include "spawning/SpawnZone.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "world/Landscape.h"

#include <cmath>

SKY_REFLECT(SpawnZone) {
    SKY_FIELD(range);
    SKY_FIELD(sector);
    SKY_FIELD(offset);
    r.Validator([](const SpawnZone& z, std::vector<std::string>& problems) {
        if (!(z.sector > 0) || !std::isfinite(z.sector))
            problems.push_back("sector: the distance between slots must be above 0, got " +
                               std::to_string(z.sector));
        if (!(z.range >= 0) || !std::isfinite(z.range))
            problems.push_back("range: must be 0 or above, got " + std::to_string(z.range));
    });
}

void SpawnZone::Start() {
    landscape = Landscape::Find();
    defalutPosition = position() + engine::Vec3(0, 0, -1) * range;
    // A zero or negative sector (reported by the data check) would make the count infinite or
    // meaningless; one slot at the row's start keeps the zone usable.
    float slots = sector > 0 ? range * 2 / sector : 0;
    sectorCount_ = std::isfinite(slots) && slots >= 0 ? static_cast<int>(slots) + 1 : 1;
}

engine::Transform* SpawnZone::GetSpawnLocation() {
    int k = engine::Random::Range(0, sectorCount_);
    engine::Vec3 p = defalutPosition + engine::Vec3(0, 0, 1) * (static_cast<float>(k) * sector);
    if (const Landscape* ground = landscape.get()) p.y = ground->GetHeight(p);
    setPosition(p + offset);
    return &goTransform();
}
