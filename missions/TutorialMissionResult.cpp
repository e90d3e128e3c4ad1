#include "missions/TutorialMissionResult.h"

SKY_REFLECT(TutorialMissionResult) {}
