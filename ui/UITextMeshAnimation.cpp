#include "ui/UITextMeshAnimation.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UITextMeshAnimation) {}
