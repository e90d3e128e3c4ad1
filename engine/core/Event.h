// Engine core: events. Subscribers are called in order of subscription; a raise calls the
// subscribers present when it began (later changes apply to the next raise); subscribing and
// unsubscribing go by (object, handler); a subscriber whose object has been removed is dropped.
//
// The list is edited in place and keeps its storage, so subscribing and unsubscribing in play
// allocate nothing once the list has grown to its size. A raise walks the entries present when
// it began by index (one subscribed meanwhile sits past that end); an entry removed while any
// raise runs is only stamped with the moment of its removal, so a raise that began before still
// calls it and a later one skips it, and it is erased once the outermost raise is over. A member
// handler is kept as the object, the handler's bytes and a typed trampoline, not as a
// std::function (whose small buffer cannot hold an object pointer and a member pointer).
#pragma once

#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <cstdint>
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
    // A handler may destroy the object that owns the event: the raises under way stop there.
    ~Event() {
        for (RaiseFrame* f = raising_; f; f = f->outer)
            f->destroyed = true;
    }

    template <class C>
    void Subscribe(C* object, void (C::*handler)(Args...)) {
        Sub s;
        s.object = object;
        s.key = KeyOf(handler);
        s.thunk = &CallMember<C>;
        Add(object, std::move(s));
    }
    template <class C>
    void Unsubscribe(C* object, void (C::*handler)(Args...)) {
        Remove(object, KeyOf(handler));
    }
    // A free handler owned by an object (or by nobody when owner is null), told apart by key.
    void Subscribe(Object* owner, uintptr_t key, std::function<void(Args...)> fn) {
        Sub s;
        std::memcpy(s.key.data(), &key, sizeof key);
        // Held by a shared pointer: the call below keeps it alive even if the list's storage
        // moves while it runs.
        s.fn = std::make_shared<const std::function<void(Args...)>>(std::move(fn));
        Add(owner, std::move(s));
    }
    void Unsubscribe(Object* owner, uintptr_t key) {
        Key k{};
        std::memcpy(k.data(), &key, sizeof key);
        Remove(owner, k);
    }
    // Every subscription of one object.
    void UnsubscribeAll(Object* owner) {
        const ObjectId id = owner ? owner->id() : ObjectId{};
        for (size_t i = 0; i < subs_.size(); ++i)
            if (subs_[i].owner == id && !subs_[i].removedAt) Drop(i);
        Compact();
    }

    void Raise(Args... args) {
        if (live_ == 0) return;
        RaiseFrame frame{raising_};
        raising_ = &frame;
        const uint64_t start = clock_;
        const size_t end = subs_.size();
        bool dead = false;
        for (size_t i = 0; i < end; ++i) {
            // Copied out: a handler may subscribe, which can move the list's storage.
            const Sub& s = subs_[i];
            if (s.removedAt && s.removedAt <= start) continue;
            if (s.hasOwner && !Object::Resolve(s.owner)) {
                dead = true;
                continue;
            }
            if (s.thunk) {
                const Thunk thunk = s.thunk;
                void* const object = s.object;
                const Key key = s.key;
                thunk(object, key, args...);
            } else {
                const std::shared_ptr<const std::function<void(Args...)>> fn = s.fn;
                (*fn)(args...);
            }
            if (frame.destroyed) return; // `this` is gone
        }
        raising_ = frame.outer;
        if (dead) pruneDead_ = true;
        Compact();
    }

    size_t count() const { return live_; }
    bool empty() const { return count() == 0; }
    void Clear() {
        for (size_t i = 0; i < subs_.size(); ++i)
            if (!subs_[i].removedAt) Drop(i);
        Compact();
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    using Thunk = void (*)(void* object, const Key& key, Args... args);
    struct Sub {
        ObjectId owner;
        bool hasOwner = false;
        Key key{};
        void* object = nullptr; // the member handler's object, with thunk
        Thunk thunk = nullptr;
        std::shared_ptr<const std::function<void(Args...)>> fn; // a free handler
        uint64_t removedAt = 0; // the clock at removal while a raise ran; 0 while subscribed
    };
    struct RaiseFrame {
        RaiseFrame* outer = nullptr;
        bool destroyed = false;
    };

    template <class M>
    static Key KeyOf(M handler) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &handler, sizeof handler);
        return k;
    }
    template <class C>
    static void CallMember(void* object, const Key& key, Args... args) {
        void (C::*handler)(Args...);
        std::memcpy(&handler, key.data(), sizeof handler);
        (static_cast<C*>(object)->*handler)(args...);
    }

    void Add(Object* owner, Sub s) {
        s.hasOwner = owner != nullptr;
        if (owner) s.owner = owner->id();
        subs_.push_back(std::move(s));
        ++live_;
    }

    void Remove(Object* owner, const Key& key) {
        const ObjectId id = owner ? owner->id() : ObjectId{};
        // Removes the last matching subscription, as a delegate's minus would.
        for (size_t i = subs_.size(); i-- > 0;) {
            const Sub& s = subs_[i];
            if (!s.removedAt && s.owner == id && s.key == key) {
                Drop(i);
                Compact();
                return;
            }
        }
    }

    // Stamped with the moment of its removal; Compact erases it once no raise runs.
    void Drop(size_t i) {
        --live_;
        subs_[i].removedAt = ++clock_;
    }

    // Once no raise runs: erases the removed entries, and those of removed objects after a
    // raise met one.
    void Compact() {
        if (raising_) return;
        const bool prune = pruneDead_;
        pruneDead_ = false;
        auto gone = [&](const Sub& s) {
            if (s.removedAt) return true;
            if (prune && s.hasOwner && !Object::Resolve(s.owner)) {
                --live_;
                return true;
            }
            return false;
        };
        subs_.erase(std::remove_if(subs_.begin(), subs_.end(), gone), subs_.end());
    }

    std::vector<Sub> subs_;
    size_t live_ = 0; // entries not stamped as removed
    uint64_t clock_ = 0;
    RaiseFrame* raising_ = nullptr; // the innermost raise under way
    bool pruneDead_ = false;
};

} // namespace engine
