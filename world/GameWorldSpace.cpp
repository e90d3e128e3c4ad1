/*
 * Turns the authored field into world bounds once, in Awake, and answers position queries against
 * them. Moving the object or changing the field afterwards leaves the bounds as they were until
 * Awake runs again. The landscape, in contrast, is looked up at each height check.
 */
#include "world/GameWorldSpace.h"

#include "core/Utils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "world/Landscape.h"

SKY_REFLECT(GameWorldSpace) {
    SKY_FIELD(area);
    SKY_FIELD(center);
    SKY_FIELD(portalBorder);
    SKY_FIELD(landscape);
}

GameWorldSpace* GameWorldSpace::Find() {
    engine::GameObject* o = engine::Runtime::Current().FindWithTag(TAG);
    return o ? o->GetComponent<GameWorldSpace>() : nullptr;
}

void GameWorldSpace::Awake() {
    engine::Vec3 p = position();
    // With the object at the origin, center (2, 1) and area (10, 5) give left -8, right 12, top 6
    // and bottom -4.
    engine::Vec3 c = p + engine::Vec3(0, center.y, center.x);
    left_ = c.z - area.x;
    right_ = c.z + area.x;
    top_ = c.y + area.y;
    bottom_ = c.y - area.y;
    // Around the object itself, not around the field's centre.
    leftPortalBorder_ = p.z - portalBorder;
    rightPortalBorder_ = p.z + portalBorder;
}

bool GameWorldSpace::CheckHeight(engine::Vec3 point) const {
    const Landscape* ground = landscape.get();
    // Strict: a point exactly at ground height does not count as above it.
    return !ground || point.y > ground->GetHeight(point);
}

engine::Vec3 GameWorldSpace::UpdatePosition(engine::Vec3 point, bool portalJumper) const {
    if (portalJumper) {
        // A jumper lands on the opposite border itself, and the strict comparisons keep it from
        // wrapping straight back. With borders at -20 and 20, z = 20.5 becomes -20: the overshoot
        // is dropped.
        if (point.z > rightPortalBorder_)
            point.z = leftPortalBorder_;
        else if (point.z < leftPortalBorder_)
            point.z = rightPortalBorder_;
        return point;
    }
    // An inverted field gives its lower bounds (Utils::ClampToRect).
    engine::Vec3 held = Utils::ClampToRect(point, bottom_, top_, left_, right_);
    held.x = 0;
    return held;
}
