// The mission scene's record of the human player: the running score, the plane flown now (none
// between a destruction and the next spawn) and the behaviours that follow that plane. Its
// statics answer game-wide questions: the player's owner id and the selected plane type.
#pragma once

#include "combat/Target.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flight/PlayerListener.h"

#include <vector>

class DynamicCamera;
class PlayerHud;

class Player : public engine::Behaviour {
    SKY_COMPONENT(Player, engine::Behaviour)

public:
    static constexpr const char* PLANE_TYPE_KEY = "PlayerPlaneType";

    engine::Ref<DynamicCamera> dynamicCamera;
    // The HUD component; any component implementing PlayerHud.
    engine::Ref<engine::Component> hud;
    engine::Ref<Target> plane;                          // the current plane, an Airplane, or none
    std::vector<engine::Ref<PlayerListener>> listeners; // in registration order

    // The scene's player: the cached one while it lives, else the first in the scene; or none.
    static Player* Find();
    // The player's owner id: damage carrying it counts as the player's.
    static constexpr int id = 1;
    // The plane chosen in the hangar, an index of the plane list; 0 when never chosen.
    static int planeType();
    static void setPlaneType(int value);

    int score() const { return score_; }
    void AddPoints(int points);
    void AddListener(PlayerListener* listener);
    void RemoveListener(PlayerListener* listener);
    // The player's spawner brought in a plane (PlayerSpawner::SetPlayer subscribes this to its
    // onUnitSpawned): it becomes the player's, the camera follows it, the listeners hear of it
    // and the HUD shows.
    void OnUnitSpawned(Target& unit);
    // Places the camera at the mission's start point.
    void InitPosition(engine::Vec3 point);

    void Start() override;

private:
    void OnPlaneDestroyed(Target& unit);
    void TellListeners(Target* current);
    PlayerHud* playerHud() const;

    int score_ = 0;
    static engine::Ref<Player> playerReference;
};
