#include "ui/UITextMeshAnimation.h"

SKY_REFLECT(UITextMeshAnimation) {}
