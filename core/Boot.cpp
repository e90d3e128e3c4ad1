#include "core/Boot.h"

#include "core/Game.h"
#include "screens/PlayerProfileEditor.h"

SKY_REFLECT(Boot) {
    SKY_FIELD(debugMode);
}

void Boot::Start() {
    // Order matters: the volume first, then the flag, then the scene change.
    Game::setSound(PlayerProfileEditor::sound());
    Game::setDebugMode(debugMode);
    Game::LoadMainMenu();
}
