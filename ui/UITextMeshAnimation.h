// Kept for scenes that carry it: it does nothing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class UITextMeshAnimation : public engine::Behaviour {
    SKY_COMPONENT(UITextMeshAnimation, engine::Behaviour)
};
