// Costs of the engine core's hot paths.
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Does next to nothing per update, so a frame full of them mostly measures the cost of the loop
// around them. `link` gives the template benchmark a reference to copy.
class Idle : public Behaviour {
    SKY_COMPONENT(Idle, Behaviour)
    float value = 0;
    Ref<Transform> link;
    void Update() override { value += 1; }
};
SKY_REFLECT(Idle) {
    SKY_FIELD(value);
    SKY_FIELD(link);
}

class Marker : public Behaviour {
    SKY_COMPONENT(Marker, Behaviour)
    int hits = 0;
    void OnHit(int n) { hits += n; }
};
SKY_REFLECT(Marker) {}

// A tree of `count` objects, three children per node, breadth first.
GameObject* MakeTree(Runtime& rt, int count, bool templateStore) {
    // `all` keeps creation order, so object i hangs under (i - 1) / 3: objects 1 to 3 under the
    // root, 4 to 6 under Node1.
    std::vector<GameObject*> all;
    GameObject* root = templateStore ? rt.CreateTemplateObject("Root") : rt.CreateObject("Root");
    all.push_back(root);
    for (int i = 1; i < count; ++i) {
        GameObject* o = rt.CreateObject("Node" + std::to_string(i));
        o->transform().SetParent(&all[(i - 1) / 3]->transform(), false);
        all.push_back(o);
    }
    return root;
}

void BM_FindInDescendantsOf100(benchmark::State& state) {
    Runtime rt;
    GameObject* root = MakeTree(rt, 100, false);
    // The one match is the last object in hierarchy order.
    Transform* last = &root->transform();
    // Following the last child each time goes through Node3 and Node12 to Node39 in a tree of 100.
    while (last->childCount() > 0)
        last = last->GetChild(last->childCount() - 1);
    last->gameObject().AddComponent<Marker>();
    for (auto _ : state)
        benchmark::DoNotOptimize(root->GetComponentInChildren<Marker>());
}
BENCHMARK(BM_FindInDescendantsOf100);

void BM_RaiseEventWith10Subscribers(benchmark::State& state) {
    Runtime rt;
    Event<int> event;
    std::vector<Marker*> markers;
    for (int i = 0; i < 10; ++i) {
        markers.push_back(rt.CreateObject("M")->AddComponent<Marker>());
        event.Subscribe(markers.back(), &Marker::OnHit);
    }
    for (auto _ : state)
        event.Raise(1);
    // Reading a result the handlers wrote keeps their additions from being optimized away.
    benchmark::DoNotOptimize(markers[0]->hits);
}
BENCHMARK(BM_RaiseEventWith10Subscribers);

void BM_FrameWith1000IdleBehaviours(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < 1000; ++i)
        rt.CreateObject("Idle")->AddComponent<Idle>();
    double now = 0;
    // One frame before the timed loop keeps first-frame work out of the measurement.
    rt.Frame(now);
    for (auto _ : state) {
        now += 1.0 / 60;
        rt.Frame(now);
    }
}
BENCHMARK(BM_FrameWith1000IdleBehaviours);

void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
    Runtime rt;
    GameObject* tmpl = MakeTree(rt, 50, true);
    rt.MoveRoot(tmpl, rt.templateStore());
    // Only the chain of first children gets an Idle: the root, Node1, Node4, Node13 and Node40,
    // five of the 50 objects. Each links to the template's own root, a reference inside the copied
    // tree.
    for (Transform* t = &tmpl->transform(); t; t = t->childCount() ? t->GetChild(0) : nullptr)
        t->gameObject().AddComponent<Idle>()->link = &tmpl->transform();
    for (auto _ : state) {
        GameObject* copy = rt.Instantiate(*tmpl);
        // Only Instantiate is timed; the copy is removed in the pause, so copies do not pile up
        // over the iterations.
        state.PauseTiming();
        rt.DestroyImmediate(copy);
        rt.Frame(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate50ObjectTemplate);

} // namespace
