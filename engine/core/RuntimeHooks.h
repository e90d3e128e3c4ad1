// Engine core: the runtime's plumbing, for the engine's own modules (the object model, the data
// loader, physics, rendering, the platform) and for tests that drive them. Game code never needs
// it: behaviours reach the runtime through Runtime.h and their own lifecycle.
#pragma once

#include "engine/core/Runtime.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {

class RuntimeHooks {
public:
    // Frame hooks, run at their step of Runtime::Frame in the order they were added.
    using Hook = Runtime::Hook;
    static void Add(Runtime& rt, Hook hook, std::function<void()> fn) {
        rt.AddHook(hook, std::move(fn));
    }

    // Attach hooks: the object model tells the runtime what changed, and the runtime delivers the
    // lifecycle callbacks that follow from it.
    static void ComponentAttached(Runtime& rt, Component& c) { rt.OnComponentAttached(c); }
    static void ActivationChanged(Runtime& rt, GameObject& root, bool becameActive) {
        rt.OnActivationChanged(root, becameActive);
    }
    static void BehaviourEnabledChanged(Runtime& rt, Behaviour& b) {
        rt.OnBehaviourEnabledChanged(b);
    }

    // Told when a subtree moves to another place in the hierarchy order (HierarchyListener).
    static void AddHierarchyListener(Runtime& rt, HierarchyListener* listener) {
        rt.AddHierarchyListener(listener);
    }
    static void RemoveHierarchyListener(Runtime& rt, HierarchyListener* listener) {
        rt.RemoveHierarchyListener(listener);
    }
    static void SubtreeMoved(Runtime& rt, GameObject& root) { rt.NotifySubtreeMoved(root); }

    // Objects made while a batch is open get their Awake/OnEnable when the outermost batch
    // closes, over the roots made inside it, in hierarchy order (a file's objects wake together).
    class Batch {
    public:
        explicit Batch(Runtime& rt) : rt_(rt) { rt_.BeginBatch(); }
        ~Batch() { rt_.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Runtime& rt_;
    };

    // Calls a callback of every running behaviour of an object (contacts, camera callbacks).
    static void ForEachRunningBehaviour(Runtime& rt, GameObject& object,
                                        const std::function<void(Behaviour&)>& fn) {
        rt.ForEachRunningBehaviour(object, fn);
    }

    // Delayed calls by method name (Behaviour::Invoke forwards here); delay in scaled seconds.
    static void Schedule(Runtime& rt, Behaviour& target, const std::string& method, float delay) {
        rt.Schedule(target, method, delay);
    }
    // All of the target's calls when method is null.
    static void CancelScheduled(Runtime& rt, const Behaviour& target, const std::string* method) {
        rt.CancelScheduled(target, method);
    }
    static bool IsScheduled(const Runtime& rt, const Behaviour& target, const std::string& method) {
        return rt.IsScheduled(target, method);
    }
};

} // namespace engine
