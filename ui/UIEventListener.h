// A receiver of routed touches: the UI layers and the controls (buttons, joystick, touch pad).
// Every listener is also a scene component, so routers hold it by a handle that reads as none
// once the component is gone.
#pragma once

#include "ui/UITouch.h"

class UIEventListener {
public:
    virtual ~UIEventListener() = default;
    // Place in routing: smaller is asked first. The toolkit's controls return their depth.
    virtual int order() const = 0;
    // Whether the ray's origin hits the listener (false while hidden or disabled).
    virtual bool Contains(const engine::Ray& ray) = 0;
    // Takes the touch; true means the listener accepts (and so captures) it.
    virtual bool SetEvent(const UITouch& touch) = 0;
};
