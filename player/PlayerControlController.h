// Puts the stored control scheme on the player's plane at every spawn and releases every scheme
// when the plane is destroyed. Releasing first and initialising last keeps the buttons the
// schemes share (fire, bomb) enabled for the chosen one whatever the list order.
#pragma once

#include "engine/core/Ref.h"
#include "flight/PlayerListener.h"
#include "player/PlayerControl.h"

#include <vector>

class PlayerControlController : public PlayerListener {
    SKY_COMPONENT(PlayerControlController, PlayerListener)

public:
    static constexpr const char* KEY = "PlayerContolType"; // spelled as saves have it
    static constexpr int controlCount = 2;

    std::vector<engine::Ref<PlayerControl>> playerControls; // indexed by scheme number

    // The stored scheme number; 0 when never chosen.
    static int playerControlType();
    static void setPlayerControlType(int value);
    // Whether the tilt scheme can steer here (a tilt sensor or a game controller); the menu
    // offers it only then.
    static bool tiltAvailable();

    // The index of the scheme to use for a stored number: a number outside the list uses scheme
    // 0, and the tilt scheme without a tilt source uses the first button scheme of the list.
    int SchemeIndex(int stored) const;
    void OnUnitSet(AObject* plane) override;
};
