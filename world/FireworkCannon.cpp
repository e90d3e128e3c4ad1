#include "world/FireworkCannon.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

SKY_REFLECT(FireworkCannon) {
    SKY_FIELD(mounts).Required("the cannon has no firework to launch");
    SKY_FIELD(points).Required("the cannon has nowhere to launch from");
    SKY_FIELD(delay);
    SKY_FIELD(force);
    SKY_FIELD(lifeTime);
    SKY_FIELD(scatter);
    r.Validator([](const FireworkCannon& c, std::vector<std::string>& problems) {
        if (!(c.delay.min > 0))
            problems.push_back("delay: min must be above 0, or it launches every step");
    });
}

// Its draws are cosmetic: a show or a storm's lightning never changes the course of the game.
void FireworkCannon::FixedUpdate() {
    timer -= engine::Time::deltaTime();
    if (!(timer < 0)) return;
    timer = delay.cosmeticRandom();
    if (mounts.empty() || points.empty()) return; // refused by the checker: nothing to launch
    auto pick = [](size_t n) {
        return static_cast<size_t>(engine::Random::CosmeticRange(0, static_cast<int>(n)));
    };
    engine::Transform* point = points[pick(points.size())].get();
    Firework* mount = mounts[pick(mounts.size())].get();
    engine::Vec3 s = engine::Vec3(0, 0, 1) * engine::Random::CosmeticRange(-scatter, scatter);
    if (!point || !mount) return;
    Firework* f = mount->Instantiate(point->position() + s, point->rotation());
    if (!f) return;
    // The life first, then the force: as two arguments of one call their order would be the
    // compiler's.
    const float life = lifeTime.cosmeticRandom();
    f->Launch((point->forward() + s) * force.cosmeticRandom(), life);
}
