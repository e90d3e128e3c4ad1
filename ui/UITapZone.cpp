#include "ui/UITapZone.h"

#include "ui/UILayer.h"

SKY_REFLECT(UITapZone) {
    r.Field("touchPad", &UITapZone::touchPad);
    r.Field("size", &UITapZone::size);
    r.Field("delta", &UITapZone::delta);
    r.Field("isDisabled", &UITapZone::isDisabled);
    r.Validator([](const UITapZone& z, std::vector<std::string>& problems) {
        if (!z.touchPad)
            problems.push_back("touchPad: a tap zone needs the touch pad it listens to");
    });
}

void UITapZone::Start() {
    if (UITouchPad* pad = touchPad.get()) {
        pad->onTouchBegan.Subscribe(this, &UITapZone::OnTouchBegan);
        pad->onTouchEnded.Subscribe(this, &UITapZone::OnTouchEnded);
    }
}

void UITapZone::OnTouchBegan(UITouchPad*, engine::Vec2 point) {
    engine::Vec3 p = position();
    if (!isDisabled && show() && UILayer::RectContains({p.x, p.y}, size, point)) {
        previousPoint = point;
        isFocused = true;
    } else {
        isFocused = false;
    }
}

void UITapZone::OnTouchEnded(UITouchPad*, engine::Vec2 point) {
    if (isFocused && !onTap.empty() && glm::distance(point, previousPoint) < delta)
        onTap.Raise(this);
    isFocused = false;
}
