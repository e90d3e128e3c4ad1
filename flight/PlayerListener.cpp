#include "player/PlayerListener.h"

SKY_REFLECT(PlayerListener) {}
