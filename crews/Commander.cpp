#include "crews/Commander.h"

SKY_REFLECT(Commander) {}
