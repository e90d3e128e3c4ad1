#include "crews/ControlPoint.h"

SKY_REFLECT(ControlPoint) {}
