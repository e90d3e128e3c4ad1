// The routing shared by the UI manager and the UI layers: a list of listeners kept sorted by
// order and a capture table indexed by touch id.
//
// Route(touch), for a touch id below the router's limit:
//   entry for the id holds a listener -> give it the touch (its answer is not used); on ended
//                                        or cancelled clear the entry; accepted
//   else, listeners smallest order first, the list's length re-read at every step:
//        Contains(ray) and SetEvent(touch) == true -> store it in the entry; accepted
//   nobody accepted                     -> not accepted
//
// Any phase can start a capture: a touch that began over empty space and moves onto a
// listener that accepts it is captured from then on. Entries are handles: a destroyed
// listener reads as none and is skipped (its entry is then free).
#pragma once

#include "engine/core/Component.h"
#include "ui/UIEventListener.h"

#include <array>
#include <vector>

class UITouchRouter {
public:
    static constexpr int TOUCHES = 5;

    // A handle to a listener: none once its component is gone.
    class Handle {
    public:
        Handle() = default;
        explicit Handle(UIEventListener* listener);
        UIEventListener* get() const;
        explicit operator bool() const { return get() != nullptr; }

    private:
        engine::Ref<engine::Component> component_;
        UIEventListener* listener_ = nullptr;
    };

    void AddListener(UIEventListener* listener);
    void RemoveListener(UIEventListener* listener);
    bool Contains(const UIEventListener* listener) const;

    // Routes a touch whose id the owner has already checked against its limit.
    bool Route(const UITouch& touch);

    // Live listeners in routing order (empty entries left out).
    std::vector<UIEventListener*> listeners() const;
    // The listener that holds touch id i, or null.
    UIEventListener* captured(int id) const;

private:
    std::vector<Handle> listeners_;
    std::array<Handle, TOUCHES> touches_{};
};
