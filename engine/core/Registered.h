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
    // The list holds the bases: a T is only a T once its constructor has run, so the cast to T
    // is made when the list is read, never while an instance is made or destroyed.
    class Range {
    public:
        using Inner = typename std::vector<Registered*>::const_iterator;
        struct Iterator {
            Inner at;
            T* operator*() const { return static_cast<T*>(*at); }
            Iterator& operator++() {
                ++at;
                return *this;
            }
            bool operator!=(const Iterator& o) const { return at != o.at; }
        };
        explicit Range(const std::vector<Registered*>& list) : list_(list) {}
        Iterator begin() const { return {list_.begin()}; }
        Iterator end() const { return {list_.end()}; }
        size_t size() const { return list_.size(); }

    private:
        const std::vector<Registered*>& list_;
    };
    static Range existing() { return Range(List()); }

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
    Registered() { List().push_back(this); }
    Registered(const Registered&) : Registered() {}
    Registered& operator=(const Registered&) { return *this; }
    ~Registered() {
        auto& list = List();
        list.erase(std::find(list.begin(), list.end(), this));
    }

private:
    static std::vector<Registered*>& List() {
        static std::vector<Registered*> list;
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
