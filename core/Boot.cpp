#include "core/Boot.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(Boot) {
    SKY_FIELD(debugMode);
}

void Boot::Start() {
    // Order matters: the volume first, then the flag, then the scene change.
    Game::setSound(Game::soundSetting());
    Game::setDebugMode(debugMode);
    Game::LoadMainMenu();
}
