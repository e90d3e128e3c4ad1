/*
 * Hit-tests touches against a rectangle centred on the layer and hands them to its own router,
 * with the clear flag deciding the answer for those left over.
 */
#include "ui/UILayer.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UILayer) {
    SKY_FIELD(size);
    SKY_FIELD(multitouch);
    SKY_FIELD(clear);
}

bool UILayer::RectContains(engine::Vec2 c, engine::Vec2 s, engine::Vec2 p) {
    const float left = c.x - s.x / 2, bottom = c.y - s.y / 2;
    // A centre of 0 and a width of 10 take x from -5 up to but not including 5, so a point on an
    // edge shared by two layers belongs to one of them.
    return p.x >= left && p.x < left + s.x && p.y >= bottom && p.y < bottom + s.y;
}

engine::Rect UILayer::bound() const {
    engine::Vec3 p = position();
    return engine::Rect{p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

bool UILayer::Contains(const engine::Ray& ray) {
    if (!show()) return false;
    engine::Vec3 p = position();
    return RectContains({p.x, p.y}, size, {ray.origin.x, ray.origin.y});
}

bool UILayer::SetEvent(const UITouch& touch) {
    if (touch.id < 0 || touch.id >= maxTouchs()) return !clear;
    if (router_.Route(touch)) return true;
    return !clear;
}
