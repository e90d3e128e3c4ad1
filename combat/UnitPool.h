// The pool calls of units: first in, first out by template name, copies made inactive. A
// stand-in with the scene pool's semantics (take an idle copy of that name or make one, named
// exactly as the template; give a deactivated object back) until the shared SceneResources pool
// is available to this module, at which point both calls forward to it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <deque>
#include <map>
#include <string>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

class UnitPool {
public:
    explicit UnitPool(engine::Runtime& runtime) : runtime_(runtime) {}

    // An idle object of the template's name, moved to the pose and left inactive, or a new
    // inactive copy named as the template.
    static engine::GameObject* Pop(const engine::GameObject& source, engine::Vec3 position,
                                   engine::Quat rotation);
    // The caller deactivates the object first.
    static void Push(engine::GameObject& object);
    // Idle objects queued under a name (for tests and benchmarks).
    static size_t Idle(const std::string& name);

private:
    static UnitPool& Current();
    engine::Runtime& runtime_;
    std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> queues_;
};
