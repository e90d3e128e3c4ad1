// The mission scene's record of the human player: the running score, the plane flown now (none
// between a destruction and the next spawn) and the behaviours that follow that plane. Its
// statics answer game-wide questions: the player's owner id, the selected plane type and the
// medals earned so far.
#pragma once

#include "combat/Target.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "flight/PlayerListener.h"
#include "player/FragsController.h"

#include <vector>

class DynamicCamera;
class PlayerHud;

class Player : public engine::Behaviour {
    SKY_COMPONENT(Player, engine::Behaviour)

public:
    static constexpr const char* PLANE_TYPE_KEY = "PlayerPlaneType";

    engine::Ref<DynamicCamera> dynamicCamera;
    engine::Ref<FragsController> fragController; // optional: without one no frag pays points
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

    // The medals earned: the campaign's and the achievements' (each counted by a source that
    // layer registers; a source whose object is not found counts 0).
    static int medalCount();
    // Raises onMedalCountUpdated with the current count; called after every change of a
    // mission's status and by the achievements.
    static void UpdateMedalCount();
    static engine::Event<int> onMedalCountUpdated;
    // A term of medalCount, registered once by the layer that owns the medals (the campaign's
    // records, the achievements) when the program starts.
    using MedalSource = int (*)();
    static void AddMedalSource(MedalSource source);
    // The medals there are to win, campaign and achievements, each term registered the same
    // way by its layer (the menus show the count "of" this).
    static int maxMedalCount();
    static void AddMaxMedalSource(MedalSource source);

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
    void OnFragBonus(FragsController::FragType type, int points);
    void OnPlaneDestroyed(Target& unit);
    void TellListeners(Target* current);
    PlayerHud* playerHud() const;

    int score_ = 0;
    static engine::Ref<Player> playerReference;
};
