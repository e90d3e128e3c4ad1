/*
 * Turns the level rectangle and the camera's view into limits for the camera's centre, and checks
 * the rectangle's data against the playing field in the same hierarchy. Init has to run before
 * CheckPosition, because it works out the two offsets that CheckPosition clamps with; at their
 * default of 0 the point is pinned to the border's centre in y and z.
 */
#include "flight/CameraBorder.h"

#include "core/Utils.h"
#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "flight/CameraBridge.h"
#include "world/GameWorldSpace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
// A length as data writes it: "67", "-4.5".
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
} // namespace

SKY_REFLECT(CameraBorder) {
    SKY_FIELD(size);
    SKY_FIELD(widthBorder);
    SKY_FIELD(heightBorder);
    // The comparisons are negated so that NaN, which fails every comparison, is reported too.
    r.Validator([](const CameraBorder& b, std::vector<std::string>& problems) {
        if (!(b.size.x >= 0) || !(b.size.y >= 0) || !std::isfinite(b.size.x) ||
            !std::isfinite(b.size.y))
            problems.push_back("size: width and height must be finite and 0 or above");
        // The playing field beside it (a map holds both) stops inside what the camera can show,
        // so a plane held at its end is on screen, not half outside it.
        const engine::Transform* root = &b.transform();
        // The field need not be a child of the border, so the search starts from the topmost
        // ancestor.
        while (root->parent())
            root = root->parent();
        const GameWorldSpace* field =
            root->gameObject().GetComponentInChildren<GameWorldSpace>(true);
        if (!field) return;
        // The field's centre is a 2D offset whose x runs along world z.
        const engine::Vec3 f =
            field->transform().position() + engine::Vec3(0, field->center.y, field->center.x);
        const engine::Vec3 c = b.transform().position();
        // A size.x of 100 gives 47, so a centred field with area.x 47 passes and 48 is reported;
        // area counts as a half-extent. Height has no such margin.
        const float halfWidth = b.size.x / 2 - FIELD_MARGIN;
        if (f.z - field->area.x < c.z - halfWidth - 1e-3f ||
            f.z + field->area.x > c.z + halfWidth + 1e-3f)
            problems.push_back("size: the playing field (GameWorldSpace, z " +
                               Number(f.z - field->area.x) + " to " + Number(f.z + field->area.x) +
                               ") must stop " + Number(FIELD_MARGIN) +
                               " inside the border's width (z " + Number(c.z - b.size.x / 2) +
                               " to " + Number(c.z + b.size.x / 2) + ")");
        if (f.y - field->area.y < c.y - b.size.y / 2 - 1e-3f ||
            f.y + field->area.y > c.y + b.size.y / 2 + 1e-3f)
            problems.push_back(
                "size: the playing field (GameWorldSpace, y " + Number(f.y - field->area.y) +
                " to " + Number(f.y + field->area.y) + ") reaches past the border's height (y " +
                Number(c.y - b.size.y / 2) + " to " + Number(c.y + b.size.y / 2) + ")");
    });
}

CameraBorder* CameraBorder::Find() {
    engine::GameObject* o = engine::Runtime::Current().FindWithTag(TAG);
    return o ? o->GetComponent<CameraBorder>() : nullptr;
}

void CameraBorder::Init() {
    CameraBridge::Lens* lens = CameraBridge::Of(CameraBridge::Main());
    // Without a lens the offsets keep their current values.
    if (!lens) return;
    // The height is raised to at least 1 so that a zero-height screen cannot divide by zero.
    float aspect = static_cast<float>(engine::Screen::width()) /
                   static_cast<float>(std::max(engine::Screen::height(), 1));
    Init(lens->orthographicSize(), aspect);
}

void CameraBorder::Init(float halfHeight, float aspect) {
    // With size.y 40 and halfHeight 15 the centre may move 5 either way.
    heightBorder = Utils::ClampLowFirst(size.y / 2 - halfHeight, 0, size.y / 2);
    widthBorder = Utils::ClampLowFirst(size.x / 2 - halfHeight * aspect, 0, size.x / 2);
}

engine::Vec3 CameraBorder::CheckPosition(engine::Vec3 point) const {
    engine::Vec3 c = position();
    return Utils::ClampToRect(point, c.y - heightBorder, c.y + heightBorder, c.z - widthBorder,
                              c.z + widthBorder);
}
