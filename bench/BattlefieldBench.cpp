// The Battlefield scene under load: one physics step with N ground units (half each side, their
// crews fighting), N/5 turrets and N/25 airships with their gunners and bombardiers, built from
// the shipped templates and commanded by the scene's generals. Nobody is lost during the run, so
// every step has the full count. The cost per unit is the time of a step over N; it should stay
// flat from 25 to 100 units.
#include "combat/Airship.h"
#include "combat/Unit.h"
#include "crews/General.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace engine;

const char* const FOE_UNITS[] = {"Enemy_Tank", "Enemy_FlakTruck", "Enemy_Truck", "Enemy_Rifleman",
                                 "Enemy_Mortar"};
const char* const FRIEND_UNITS[] = {"Friend_Tank", "Friend_Truck", "Friend_Rifleman"};
const char* const TURRETS[] = {"Turret_MGNest", "Turret_FlakGun", "Turret_FieldGun"};

// Everything the scene would otherwise lose stays: every target of the templates is made
// indestructible before any copy is taken.
template <class T>
T* Sturdy(const std::string& name) {
    T* t = Resources::Load<T>("templates/" + name);
    if (!t) return nullptr;
    for (Target* part : t->gameObject().template GetComponentsInChildren<Target>(true))
        part->armor.health = 1e9f;
    return t;
}

void BM_BattlefieldStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Runtime rt;
    Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    SceneLoader::Install(rt, SKYREEL_DATA_DIR);
    Random::Seed(5);
    rt.LoadFirstScene("Battlefield");
    double now = 0;
    rt.Frame(now);
    now += 1.0 / 60;
    rt.Frame(now);
    General* enemy = nullptr;
    General* friendly = nullptr;
    for (General* g : rt.FindObjectsOfType<General>())
        (g->gameObject().name() == "Enemy" ? enemy : friendly) = g;
    if (!enemy || !friendly) {
        state.SkipWithError("Battlefield scene not found");
        return;
    }
    // Ground units face each other across the middle, a unit apart, so their crews meet.
    for (int i = 0; i < n; ++i) {
        const bool foe = i % 2 == 0;
        const std::string name = foe ? FOE_UNITS[(i / 2) % 5] : FRIEND_UNITS[(i / 2) % 3];
        Unit* tmpl = Sturdy<Unit>("Units/" + name);
        if (!tmpl) {
            state.SkipWithError(("no template " + name).c_str());
            return;
        }
        const float z = (foe ? 4.0f : -4.0f) + (foe ? 1.0f : -1.0f) * static_cast<float>(i / 2);
        if (Unit* u = tmpl->Instantiate({0, -5, z}, math::Euler({0, foe ? 180.f : 0.f, 0})))
            (foe ? enemy : friendly)->OnUnitSpawned(*u);
    }
    for (int i = 0; i < n / 5; ++i) {
        Target* tmpl = Sturdy<Target>(std::string("Units/") + TURRETS[i % 3]);
        if (!tmpl) {
            state.SkipWithError("no turret template");
            return;
        }
        rt.Instantiate(tmpl->gameObject(), Vec3(0, -5, 20.f + 3.f * static_cast<float>(i)),
                       math::Euler({0, 180, 0}));
    }
    Airship* ship = Sturdy<Airship>("Units/Enemy_Leviathan");
    for (int i = 0; i < n / 25 && ship; ++i)
        if (Airship* a = ship->Instantiate({0, 3.5f, 30.f + 12.f * static_cast<float>(i)},
                                           math::Euler({0, 180, 0})))
            enemy->OnUnitSpawned(*a);
    // Let the crews find each other before timing.
    for (int i = 0; i < 50; ++i) {
        now += 0.02;
        rt.Frame(now);
    }
    for (auto _ : state) {
        now += 0.02; // one physics step a frame
        rt.Frame(now);
    }
    state.counters["units"] = static_cast<double>(rt.FindObjectsOfType<Unit>().size());
    state.counters["perUnit"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattlefieldStep)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
