// Engine core: events. Subscribers are called in order of subscription; a raise calls the
// subscribers present when it began (later changes apply to the next raise); subscribing and
// unsubscribing go by (object, handler); a subscriber whose object has been removed is dropped.
//
// The list is copy-on-write: a raise takes a reference to the current list and never copies it,
// so raising is cheap and handlers may freely subscribe or unsubscribe while it runs.
#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    Event() = default;
    // A copy of a template starts without subscribers: copying an event copies nothing.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    template <class C>
    void Subscribe(C* object, void (C::*handler)(Args...)) {
        Add(object, KeyOf(handler),
            [object, handler](Args... args) { (object->*handler)(args...); });
    }
    template <class C>
    void Unsubscribe(C* object, void (C::*handler)(Args...)) {
        Remove(object, KeyOf(handler));
    }
    // A free handler owned by an object (or by nobody when owner is null), told apart by key.
    void Subscribe(Object* owner, uintptr_t key, std::function<void(Args...)> fn) {
        Key k{};
        std::memcpy(k.data(), &key, sizeof key);
        Add(owner, k, std::move(fn));
    }
    void Unsubscribe(Object* owner, uintptr_t key) {
        Key k{};
        std::memcpy(k.data(), &key, sizeof key);
        Remove(owner, k);
    }
    // Every subscription of one object.
    void UnsubscribeAll(Object* owner) {
        if (!list_) return;
        auto next = std::make_shared<List>();
        ObjectId id = owner ? owner->id() : ObjectId{};
        for (auto& s : *list_)
            if (!(s.owner == id)) next->push_back(s);
        list_ = std::move(next);
    }

    void Raise(Args... args) {
        if (!list_ || list_->empty()) return;
        std::shared_ptr<const List> snapshot = list_;
        bool dead = false;
        for (const Sub& s : *snapshot) {
            if (s.hasOwner && !Object::Resolve(s.owner)) {
                dead = true;
                continue;
            }
            s.fn(args...);
        }
        if (dead) Prune();
    }

    size_t count() const { return list_ ? list_->size() : 0; }
    bool empty() const { return count() == 0; }
    void Clear() { list_.reset(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Sub {
        ObjectId owner;
        bool hasOwner = false;
        Key key{};
        std::function<void(Args...)> fn;
    };
    using List = std::vector<Sub>;

    template <class M>
    static Key KeyOf(M handler) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &handler, sizeof handler);
        return k;
    }

    void Add(Object* owner, const Key& key, std::function<void(Args...)> fn) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        Sub s;
        s.hasOwner = owner != nullptr;
        if (owner) s.owner = owner->id();
        s.key = key;
        s.fn = std::move(fn);
        next->push_back(std::move(s));
        list_ = std::move(next);
    }

    void Remove(Object* owner, const Key& key) {
        if (!list_) return;
        ObjectId id = owner ? owner->id() : ObjectId{};
        // Removes the last matching subscription, as a delegate's minus would.
        for (size_t i = list_->size(); i-- > 0;) {
            const Sub& s = (*list_)[i];
            if (s.owner == id && s.key == key) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<long>(i));
                list_ = std::move(next);
                return;
            }
        }
    }

    void Prune() {
        auto next = std::make_shared<List>();
        for (auto& s : *list_)
            if (!s.hasOwner || Object::Resolve(s.owner)) next->push_back(s);
        list_ = std::move(next);
    }

    std::shared_ptr<const List> list_;
};

} // namespace engine
