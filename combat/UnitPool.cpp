/*
 * Keeps idle objects in one queue per name and hands out the oldest first. Push files an object
 * under its current name and Pop looks under the template's, so the two names must match. Entries
 * whose object is gone are dropped by Pop.
 */
#include "combat/UnitPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using engine::GameObject;

UnitPool& UnitPool::Current() {
    return engine::Runtime::Current().Service<UnitPool>();
}

GameObject* UnitPool::Pop(const GameObject& source, engine::Vec3 position, engine::Quat rotation) {
    UnitPool& pool = Current();
    auto& queue = pool.queues_[source.name()];
    while (!queue.empty()) {
        GameObject* idle = queue.front().get();
        queue.pop_front();
        if (!idle) continue; // gone with its scene
        idle->transform().SetPositionAndRotation(position, rotation);
        return idle;
    }
    GameObject* copy = pool.runtime_.Instantiate(source, position, rotation, nullptr, true);
    // Without the template's exact name, a later Push would file this copy where Pop does not
    // look.
    copy->setName(source.name());
    return copy;
}

void UnitPool::Push(GameObject& object) {
    Current().queues_[object.name()].push_back(engine::Ref<GameObject>(&object));
}

size_t UnitPool::Idle(const std::string& name) {
    UnitPool& pool = Current();
    auto it = pool.queues_.find(name);
    if (it == pool.queues_.end()) return 0;
    size_t n = 0;
    for (auto& ref : it->second)
        if (ref.get()) ++n;
    return n;
}
