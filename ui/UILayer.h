// A container that is also a touch router for the controls directly under it: the manager's
// routing one level down, with an answer the outer router uses to capture the touch for the
// layer.
//
// SetEvent(touch):
//   id >= maxTouchs                      -> answer !clear (a solid layer swallows it)
//   entry for the id holds a child       -> give it the touch; free the entry on ended or
//                                           cancelled; answer true
//   the first child (smallest order) whose Contains is true and whose SetEvent answers true
//                                        -> store it; answer true
//   nobody accepted                      -> answer !clear
//
// A solid (non-clear) layer therefore captures every touch that lands on it, and later phases
// come back here to be passed to the captured child or hit-tested again.
#pragma once

#include "engine/core/Application.h"
#include "ui/UIContainer.h"
#include "ui/UIEventListener.h"
#include "ui/UIEventSource.h"
#include "ui/UITouchRouter.h"

class UILayer : public UIContainer, public UIEventSource, public UIEventListener {
    SKY_COMPONENT(UILayer, UIContainer)

    // Width and height of the touch rectangle, UI units, centred on the world position.
    engine::Vec2 size{0, 0};
    // false: only touch id 0 is routed inside the layer; true: ids 0..4.
    bool multitouch = false;
    // true: touches no child accepts pass through; false: the layer swallows them.
    bool clear = false;

    // Rectangle (x, y, width, height) around the world position: low edges in, high edges out.
    engine::Rect bound() const;
    int maxTouchs() const { return multitouch ? UITouchRouter::TOUCHES : 1; }

    void AddListener(UIEventListener* listener) override { router_.AddListener(listener); }
    void RemoveListener(UIEventListener* listener) override { router_.RemoveListener(listener); }
    const UITouchRouter& router() const { return router_; }

    int order() const override { return depth(); }
    bool Contains(const engine::Ray& ray) override;
    bool SetEvent(const UITouch& touch) override;

    // Whether a point lies in a rectangle of `size` centred on `center`.
    static bool RectContains(engine::Vec2 center, engine::Vec2 size, engine::Vec2 point);

private:
    UITouchRouter router_;
};
