// The rectangle of the level the mission camera may show, centred on this object: the camera's
// centre is held within widthBorder along z and heightBorder along y of it, so the edge of the
// view never passes the rectangle's edge.
#pragma once

#include "core/AObject.h"

class CameraBorder : public AObject {
    SKY_COMPONENT(CameraBorder, AObject)

public:
    static constexpr const char* TAG = "CameraBorder";
    // How far inside the border's width the playing field beside it stops: a plane held at the
    // field's end is wholly on screen.
    static constexpr float FIELD_MARGIN = 3;

    engine::Vec2 size{0}; // width along z, height along y
    float widthBorder = 0;
    float heightBorder = 0;

    static CameraBorder* Find();

    // From the main camera's view: half-height h (its orthographic size) and half-width h times
    // the screen's aspect. A border smaller than the view along an axis gives 0 there: the
    // camera stays on the centre line. Once only: a later change of aspect is not followed.
    void Init();
    // The same with the view given; Init uses it.
    void Init(float halfHeight, float aspect);
    // The point with y and z held within the offsets of the border's centre; x untouched.
    engine::Vec3 CheckPosition(engine::Vec3 point) const;
};
