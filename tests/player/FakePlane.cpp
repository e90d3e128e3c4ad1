#include "FakePlane.h"

SKY_REFLECT(FakePlane) {}
