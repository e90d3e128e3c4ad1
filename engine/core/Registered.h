// Engine core: a list of every instance of a kind that exists, kept by the instances themselves
// (made and copied ones join, destroyed ones leave). For lookups that run every step and would
// otherwise scan the scene for the kind: a scan visits every object, and for an interface
// casts every component.
//
//   class Crate : public Behaviour, public engine::Registered<Crate> { ... };
//   for (Crate* c : engine::Registered<Crate>::existing()) ...
//
// The list holds templates and objects that are not active too, in the order they were made:
// FirstInScene gives what a scan of the scene in hierarchy order gives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Registered {
public:
    static const std::vector<T*>& existing() {
        State& s = state();
        if (s.changed) {
            // Seen as T only here, once each instance is whole: while its Registered base joins
            // (before T is made) or leaves (after T is gone) the object is no T, and a cast
            // then is undefined.
            s.instances.clear();
            for (Registered* r : s.joined)
                s.instances.push_back(static_cast<T*>(r));
            s.changed = false;
        }
        return s.instances;
    }

    // Of the instances on objects active in the hierarchy for which accept(instance) holds, the
    // first in hierarchy order (the one a scan of the scene finds first), or none.
    template <class F>
    static T* FirstInScene(F&& accept) {
        T* best = nullptr;
        for (T* t : existing()) {
            const Component* c = AsComponent(t);
            if (!c || !c->gameObject().activeInHierarchy() || !accept(*t)) continue;
            if (!best || InSceneOrder(*t, *best)) best = t;
        }
        return best;
    }
    // Whether a comes before b in hierarchy order (on one object: in component order).
    static bool InSceneOrder(const T& a, const T& b) {
        return Before(*AsComponent(&a), *AsComponent(&b));
    }

protected:
    Registered() {
        state().joined.push_back(this);
        state().changed = true;
    }
    Registered(const Registered&) : Registered() {}
    Registered& operator=(const Registered&) { return *this; }
    ~Registered() {
        auto& joined = state().joined;
        joined.erase(std::find(joined.begin(), joined.end(), this));
        state().changed = true;
    }

private:
    struct State {
        std::vector<Registered*> joined; // in the order they were made
        std::vector<T*> instances;       // the same, as T: rebuilt when asked after a change
        bool changed = false;
    };
    static State& state() {
        static State s;
        return s;
    }
    static const Component* AsComponent(const T* t) {
        if constexpr (std::is_base_of_v<Component, T>)
            return t;
        else
            return dynamic_cast<const Component*>(t);
    }
    static bool Before(const Component& a, const Component& b) {
        if (&a.gameObject() != &b.gameObject())
            return HierarchyOrderBefore(a.gameObject(), b.gameObject());
        for (const auto& c : a.gameObject().components()) {
            if (c.get() == &a) return true;
            if (c.get() == &b) return false;
        }
        return false;
    }
};

} // namespace engine
