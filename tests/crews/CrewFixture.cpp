#include "CrewFixture.h"

SKY_REFLECT(CrewFoe) {}
