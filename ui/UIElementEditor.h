// An authoring helper: duplicates a UI object beside its source with private copies of every
// mesh, so editing the copy's quads leaves the source untouched.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class UIElementEditor : public engine::Behaviour {
    SKY_COMPONENT(UIElementEditor, engine::Behaviour)

    // Kept for the authoring tools; nothing at run time reads it.
    bool saveMesh = true;

    // A copy of this object at its world position under its parent, its meshes (own and
    // children's) replaced by private copies; the copy's UIElementEditor.
    UIElementEditor* Dublecate();
};
