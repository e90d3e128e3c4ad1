// The arc maths of round text: bends a single left-to-right line of text over the top of a
// circle of radius `radius` centred `radius` below the origin, so horizontal distance along the
// line becomes the same arc length and height above the line becomes extra distance from the
// centre. The achievement buttons bend their titles this way.
// The arc's extent comes from the first and last vertex alone: a text mesh's glyphs run left to
// right, so for one line these are the left end's bottom-left and the right end's bottom-right.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

#include <vector>

class RoundText : public engine::Behaviour {
    SKY_COMPONENT(RoundText, engine::Behaviour)

    // The holder whose mesh is bent.
    engine::Ref<engine::MeshFilter> meshFilter;
    float radius = 20;

    // Bends the holder's mesh once; its owner calls it right after each change of the text.
    void Apply();

    // Degrees spanned by an arc of `length` on the circle.
    float GetAngleByLength(float length) const;

    // Bends the text's vertices in place. The first and last vertex decide the extent, so the
    // text must be one line laid out left to right. Bending twice bends twice. No vertices: no
    // change.
    void Bend(std::vector<engine::Vec3>& vertices) const;
};
