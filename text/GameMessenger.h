// Floating messages of the scene: over a unit in the world, or on the HUD. Every operation
// does nothing in a scene without a messenger.
#pragma once

#include "core/AObject.h"
#include "text/GameMessage.h"

#include <string>

class GameMessenger : public AObject {
    SKY_COMPONENT(GameMessenger, AObject)

public:
    engine::Ref<GameMessage> gameMessage; // template of world messages
    engine::Ref<GameMessage> hudMessage;  // template of HUD messages

    // The first messenger of the scene, looked up on first use and kept while it exists.
    static GameMessenger* gameMessenger();

    // A world message at the point.
    static void Message(const std::string& text, engine::Vec3 position);
    // A HUD message at (x, y) on the messenger's own depth.
    static void Message(const std::string& text, engine::Vec2 position);
};
