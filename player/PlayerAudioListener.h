// Carries the scene's sound listener along with the player's plane, so sounds are heard from
// where the player flies. With no plane the listener stays where it was last.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "flight/PlayerListener.h"

class PlayerAudioListener : public PlayerListener {
    SKY_COMPONENT(PlayerAudioListener, PlayerListener)

public:
    engine::Ref<engine::Transform> audioListenerLocation;
    engine::Ref<AObject> airplane;

    void OnUnitSet(AObject* plane) override { airplane = plane; }
    void FixedUpdate() override;
};
