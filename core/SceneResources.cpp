#include "core/SceneResources.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"

SKY_REFLECT(SceneResources) {}

namespace {
// A handle, not a pointer: even if OnDestroy were never delivered the pool would read as none.
engine::Ref<SceneResources> g_current;
} // namespace

SceneResources* SceneResources::current() {
    return g_current.get();
}

void SceneResources::Awake() {
    g_current = this;
}

void SceneResources::OnDestroy() {
    if (g_current.get() == this) g_current.reset();
    // The spares never taken go with the scene (they wait in the template store, which outlives
    // it).
    engine::Runtime& rt = engine::Runtime::Current();
    for (Spares& s : spares_)
        for (auto& copy : s.copies)
            if (engine::GameObject* o = copy.get()) rt.Destroy(o);
    spares_.clear();
}

void SceneResources::PrepareAhead(engine::GameObject& copy) {
    copy.VisitSubtree(true, [](const engine::GameObject& o) {
        for (const auto& c : o.components())
            c->PrepareAhead();
        return true;
    });
}

SceneResources::Spares* SceneResources::SparesOf(const engine::GameObject& original) {
    for (Spares& s : spares_)
        if (s.original == original.id()) return &s;
    return nullptr;
}

int SceneResources::AddSpares(const engine::GameObject& original, int count) {
    SceneResources* pool = current();
    if (!pool || !original.isTemplate() || count <= 0) return 0;
    Spares* spares = pool->SparesOf(original);
    if (!spares) spares = &pool->spares_.emplace_back(Spares{original.id(), {}});
    spares->copies.reserve(spares->copies.size() + count);
    engine::Runtime& rt = engine::Runtime::Current();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = rt.Instantiate(original, {}, {}, nullptr, /*inactive=*/true);
        copy->setName(original.name());
        rt.MoveRoot(copy, rt.templateStore());
        PrepareAhead(*copy);
        spares->copies.emplace_back(copy);
    }
    // Taken and given back, the spares need room in their queue and a count: both made now, so
    // the play that takes them allocates for neither.
    RingQueue<engine::Ref<engine::GameObject>>& queue = pool->resources[original.name()];
    queue.reserve(queue.size() + spares->copies.size());
    pool->copiesMade.try_emplace(original.name(), 0);
    return count;
}

size_t SceneResources::sparesLeft(const engine::GameObject& original) const {
    for (const Spares& s : spares_)
        if (s.original == original.id()) {
            size_t n = 0;
            for (const auto& copy : s.copies)
                n += copy.get() != nullptr;
            return n;
        }
    return 0;
}

engine::GameObject* SceneResources::TakeSpare(const engine::GameObject& original) {
    Spares* spares = SparesOf(original);
    if (!spares) return nullptr;
    while (!spares->copies.empty()) {
        engine::GameObject* o = spares->copies.back().get();
        spares->copies.pop_back();
        if (!o || o->destroyMarked()) continue;
        engine::Runtime& rt = engine::Runtime::Current();
        rt.MoveRoot(o, rt.activeScene()); // last of the roots, as a copy made now
        // A copy's components are made in hierarchy order, so its colliders' ids rise in it.
        o->VisitSubtree(true, [](const engine::GameObject& g) {
            for (const auto& c : g.components())
                if (auto* collider = engine::ComponentCast<engine::Collider>(c.get()))
                    collider->TakeNewId();
            return true;
        });
        return o;
    }
    return nullptr;
}

engine::GameObject* SceneResources::MakeCopy(const engine::GameObject& original,
                                             engine::Vec3 position, engine::Quat rotation) {
    SceneResources* pool = current();
    engine::GameObject* copy = pool ? pool->TakeSpare(original) : nullptr;
    if (copy) {
        copy->transform().SetPositionAndRotation(position, rotation);
    } else {
        copy = engine::Runtime::Current().Instantiate(original, position, rotation, nullptr,
                                                      /*inactive=*/true);
        copy->setName(original.name()); // the queue key
    }
    if (pool) {
        const int made = ++pool->copiesMade[original.name()];
        const nlohmann::json& largest = engine::RunReport::fields()["largestPool"];
        if (!largest.is_object() || largest.value("copies", 0) < made)
            engine::RunReport::Set("largestPool", {{"name", original.name()}, {"copies", made}});
    }
    return copy;
}

engine::GameObject* SceneResources::Pop(const engine::GameObject& original, engine::Vec3 position,
                                        engine::Quat rotation) {
    if (SceneResources* pool = current()) {
        auto it = pool->resources.find(original.name());
        if (it != pool->resources.end()) {
            auto& queue = it->second;
            while (!queue.empty()) {
                engine::GameObject* o = queue.front().get();
                queue.pop_front();
                // Skips a queued object that was destroyed behind the pool's back.
                if (!o || o->destroyMarked()) continue;
                o->transform().SetPositionAndRotation(position, rotation);
                return o;
            }
        }
    }
    return MakeCopy(original, position, rotation);
}

void SceneResources::Push(engine::GameObject* object) {
    if (!object) return;
    SceneResources* pool = current();
    if (!pool) {
        engine::Runtime::Current().Destroy(object);
        return;
    }
    pool->resources[object->name()].push_back(object);
}

engine::GameObject* SceneResources::Buffer(const engine::GameObject& original,
                                           engine::Vec3 position, engine::Quat rotation) {
    if (!current()) return nullptr;
    engine::GameObject* copy = MakeCopy(original, position, rotation);
    PrepareAhead(*copy); // made before play needs it, like a spare
    Push(copy);
    return copy;
}
