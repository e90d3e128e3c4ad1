// The player's support zone, the home field: a plane of the zone's side inside `range` is
// repaired fully and has its bombs refilled, at most once per `cooldown`. "Reloaded" floats
// over the zone when bombs were missing. The timer runs only while the player has a plane of
// the zone's side.
#pragma once

#include "combat/Airplane.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "flight/PlayerListener.h"

class PlayerSupport : public PlayerListener {
    SKY_COMPONENT(PlayerSupport, PlayerListener)

public:
    static constexpr float OFFSET = 2.0f; // height of the message over the zone
    static constexpr const char* MESSAGE = "Reloaded";

    // The plane the player was given (also one of another side), or none. The support mark
    // follows it.
    engine::Event<Airplane*> onAirplaneSet;
    float range = 0;    // strict
    float cooldown = 0; // seconds between two services
    engine::Ref<Airplane> playerPlane;
    float timer = 0; // seconds until the next service

    void OnUnitSet(AObject* plane) override;

    void Start() override;
    void FixedUpdate() override;
};
