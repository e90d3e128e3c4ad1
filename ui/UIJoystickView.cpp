#include "ui/UIJoystickView.h"

SKY_REFLECT(UIJoystickView) {}
