#include "ui/UITouchRouter.h"

#include "ui/UIOrderComparer.h"

#include <algorithm>
#include <cassert>

UITouchRouter::Handle::Handle(UIEventListener* listener) : listener_(listener) {
    auto* c = dynamic_cast<engine::Component*>(listener);
    assert(c && "a UI listener must be a scene component");
    component_ = c;
}

UIEventListener* UITouchRouter::Handle::get() const {
    return component_.get() ? listener_ : nullptr;
}

bool UITouchRouter::Contains(const UIEventListener* listener) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Handle& h) { return h.get() == listener; });
}

void UITouchRouter::AddListener(UIEventListener* listener) {
    if (!listener || Contains(listener)) return;
    listeners_.emplace_back(listener);
    // Empty entries sort last; they are skipped when routing.
    std::stable_sort(listeners_.begin(), listeners_.end(), [](const Handle& a, const Handle& b) {
        UIEventListener* x = a.get();
        UIEventListener* y = b.get();
        if (!x || !y) return x && !y;
        return UIOrderComparer::Compare(*x, *y) < 0;
    });
}

void UITouchRouter::RemoveListener(UIEventListener* listener) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const Handle& h) { return h.get() == listener; });
    if (it != listeners_.end()) listeners_.erase(it);
}

std::vector<UIEventListener*> UITouchRouter::listeners() const {
    std::vector<UIEventListener*> out;
    for (const Handle& h : listeners_)
        if (UIEventListener* l = h.get()) out.push_back(l);
    return out;
}

UIEventListener* UITouchRouter::captured(int id) const {
    if (id < 0 || id >= TOUCHES) return nullptr;
    return touches_[static_cast<size_t>(id)].get();
}

bool UITouchRouter::Route(const UITouch& touch) {
    if (touch.id < 0 || touch.id >= TOUCHES) return false;
    Handle& entry = touches_[static_cast<size_t>(touch.id)];
    if (entry) {
        // Cleared before the delivery, so a handler that routes again sees a free entry.
        Handle keep = entry;
        if (touch.finished()) entry = Handle();
        if (UIEventListener* l = keep.get()) l->SetEvent(touch);
        return true;
    }
    entry = Handle();
    // Handlers may add or remove listeners: the length is re-read at every step.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        Handle h = listeners_[i];
        UIEventListener* l = h.get();
        if (!l || !l->Contains(touch.ray)) continue;
        if (l->SetEvent(touch)) {
            // A touch accepted in its ended or cancelled phase leaves nothing captured: an entry
            // stored then would never be freed and would take the id's next touch unseen.
            if (!touch.finished()) touches_[static_cast<size_t>(touch.id)] = h;
            return true;
        }
    }
    return false;
}
