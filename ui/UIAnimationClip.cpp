#include "ui/UIAnimationClip.h"

SKY_REFLECT(UIAnimationClip) {}
