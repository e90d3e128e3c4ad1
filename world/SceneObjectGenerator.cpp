/*
 * Scatters copies of randomly picked prefabs along z. Generate walks through area in random gaps,
 * rolls against density at each stop and instantiates a turned copy at ground height as a child.
 * It does not clear first, so a second run adds to the earlier scatter.
 */
#include "world/SceneObjectGenerator.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "world/Landscape.h"

SKY_REFLECT(SceneObjectGenerator) {
    SKY_FIELD(prefabs).Required("nothing to scatter");
    SKY_FIELD(area);
    SKY_FIELD(density);
    SKY_FIELD(offset);
    SKY_FIELD(rotateVector);
    r.Method("Generate", &SceneObjectGenerator::Generate);
    r.Method("Clear", &SceneObjectGenerator::Clear);
    r.Validator([](const SceneObjectGenerator& g, std::vector<std::string>& problems) {
        if (!(g.offset.min > 0))
            problems.push_back("offset: min must be above 0, or the scatter never advances");
        else if (!(g.area / g.offset.min <= MAX_PLACES))
            problems.push_back("offset: too small for the area (over 100000 places)");
        if (g.offset.min > g.offset.max) problems.push_back("offset: min is above max");
    });
}

void SceneObjectGenerator::Generate() {
    // Repeats the validator's limits, because a gap of 0 would keep the loop below from ending.
    // With area 10 and a least gap of 0.2 there are about 50 places at most.
    if (prefabs.empty() || !(offset.min > 0) || offset.min > offset.max ||
        !(area / offset.min <= MAX_PLACES))
        return;
    const Landscape* landscape = Landscape::Find();
    engine::Runtime& rt = engine::Runtime::Current();
    const engine::Vec3 own = position();
    float s = 0;
    while (s < area) {
        // The gap is added first, so the first candidate lies one gap in from own.z - area / 2.
        s += offset.random();
        float r = engine::Random::Value();
        // A density of 0 lets nothing through; 0.25 keeps roughly one place in four.
        if (!(density > r)) continue;
        engine::Vec3 at{own.x, own.y, own.z - area / 2 + s};
        if (landscape) at.y = landscape->GetHeight(at);
        const engine::GameObject* t =
            prefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(prefabs.size())))]
                .get();
        float angle = engine::Random::Range(0.0f, 360.0f);
        // Tested after the angle is drawn, so an empty slot uses up as many random numbers as a
        // filled one and the later places do not shift.
        if (!t) continue;
        engine::Quat turn = engine::math::Compose(engine::math::Euler(rotateVector * angle),
                                                  t->transform().rotation());
        engine::GameObject* copy = rt.Instantiate(*t, at, turn);
        copy->transform().SetParent(&transform());
    }
}

void SceneObjectGenerator::Clear() {
    // Copied, because destroying a child changes the list being walked.
    std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children)
        engine::Runtime::Current().DestroyImmediate(&child->gameObject());
}
