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

#if defined(__GNUC__)
#define NO_VPTR_CHECK __attribute__((no_sanitize("vptr")))
#else
#define NO_VPTR_CHECK
#endif

namespace engine {

template <class T>
class Registered {
public:
    static const std::vector<T*>& existing() { return List(); }

    // Of the instances on objects active in the hierarchy for which accept(instance) holds, the
    // first in hierarchy order (the one a scan of the scene finds first), or none.
    template <class F>
    static T* FirstInScene(F&& accept) {
        T* best = nullptr;
        for (T* t : List()) {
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
    // The cast to T* is made while T is not yet built (here) or no longer is (in the
    // destructor): only the address is kept or compared, never the object used through it, but
    // UBSan's type check sees a downcast to a type the object does not have yet, so it is off
    // for these two.
    NO_VPTR_CHECK Registered() { List().push_back(static_cast<T*>(this)); }
    Registered(const Registered&) : Registered() {}
    Registered& operator=(const Registered&) { return *this; }
    NO_VPTR_CHECK ~Registered() {
        auto& list = List();
        list.erase(std::find(list.begin(), list.end(), static_cast<T*>(this)));
    }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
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
