// A router that listeners register with: the UI manager and every UI layer. An element registers
// with the source on its parent object when it is enabled (see UIElement::Register).
#pragma once

class UIEventListener;

class UIEventSource {
public:
    virtual ~UIEventSource() = default;
    // Appends a listener not yet present and re-sorts by ascending order; a listener already
    // present stays where it is.
    virtual void AddListener(UIEventListener* listener) = 0;
    // Takes it out of the list. A touch it has captured keeps going to it until that touch ends.
    virtual void RemoveListener(UIEventListener* listener) = 0;
};
