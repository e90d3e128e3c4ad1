// Mirrors its camera's picture left to right for the drawing in the RenderTest scene, as the
// game's camera inverter does: the projection gets x negated and the inverted-culling switch
// keeps front faces front.
#pragma once

#include "engine/core/Behaviour.h"

class RenderTestMirror : public engine::Behaviour {
    SKY_COMPONENT(RenderTestMirror, engine::Behaviour)

public:
    bool mirrored = false;

    void OnPreCull() override;
    void OnPreRender() override;
    void OnPostRender() override;
};
