/*
 * Registers the clip base with reflection; isPlaying is not a reflected field.
 */
#include "ui/UIAnimationClip.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIAnimationClip) {}
