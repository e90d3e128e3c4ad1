/*
 * Polls the back key every frame and loads the main menu on its release.
 */
#include "screens/testbed/TestbedExit.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(TestbedExit) {}

void TestbedExit::Update() {
    if (backKey_.Released()) Game::LoadMainMenu();
}
