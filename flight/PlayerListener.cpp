#include "flight/PlayerListener.h"

SKY_REFLECT(PlayerListener) {}
