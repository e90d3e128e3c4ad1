#include "spawning/PlayerSpawnController.h"

SKY_REFLECT(PlayerSpawnController) {}
