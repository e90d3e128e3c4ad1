#include "combat/ProgressBar.h"

SKY_REFLECT(ProgressBar) {}
