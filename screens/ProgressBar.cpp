/*
 * Registers the abstract bar, which has no fields of its own to load.
 */
#include "screens/ProgressBar.h"

SKY_REFLECT(ProgressBar) {}
