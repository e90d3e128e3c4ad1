#include "core/SceneResources.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"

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
}

engine::GameObject* SceneResources::MakeCopy(const engine::GameObject& original,
                                             engine::Vec3 position, engine::Quat rotation) {
    engine::GameObject* copy = engine::Runtime::Current().Instantiate(original, position, rotation,
                                                                      nullptr, /*inactive=*/true);
    copy->setName(original.name()); // the queue key
    if (SceneResources* pool = current()) {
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
    Push(copy);
    return copy;
}
