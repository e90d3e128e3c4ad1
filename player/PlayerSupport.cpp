/*
 * Repairs and rearms the player's plane when it is near enough and the cooldown has run out. Start
 * registers with the Player, OnUnitSet then filters the plane by side, and FixedUpdate serves
 * whatever plane passed.
 */
#include "player/PlayerSupport.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "player/Player.h"
#include "text/GameMessenger.h"

#include <glm/geometric.hpp>

SKY_REFLECT(PlayerSupport) {
    SKY_FIELD(range);
    SKY_FIELD(cooldown);
    r.Validator([](const PlayerSupport& s, std::vector<std::string>& problems) {
        // Written as a negation so that NaN is reported too.
        if (!(s.range > 0)) problems.push_back("range: a zone nobody can enter repairs nothing");
        if (s.tag().empty())
            problems.push_back("its object needs a side tag (Friend or Foe): it serves only "
                               "planes of its own side, so a zone of no side serves nobody");
        if (s.cooldown < 0) problems.push_back("cooldown: can't be negative");
    });
}

void PlayerSupport::Start() {
    if (Player* p = Player::Find()) p->AddListener(this);
}

void PlayerSupport::OnUnitSet(AObject* plane) {
    Airplane* airplane = dynamic_cast<Airplane*>(plane);
    // A plane of another side is not kept for service, yet the event below still passes it on.
    playerPlane = airplane && airplane->tag() == tag() ? airplane : nullptr;
    onAirplaneSet.Raise(airplane);
}

void PlayerSupport::FixedUpdate() {
    Airplane* plane = playerPlane.get();
    if (!plane) return;
    // The step that takes the timer to zero or below also returns, so service comes on the
    // following step at the earliest.
    if (timer > 0) {
        timer -= engine::Time::fixedDeltaTime();
        return;
    }
    if (glm::distance(plane->position(), position()) >= range) return;
    plane->armor.ResetInjury();
    BombLauncher* launcher = plane->bombLauncher.get();
    if (launcher && launcher->bombCount() < launcher->maxBombCount) {
        launcher->ReloadAmmo();
        GameMessenger::Message(MESSAGE, position() + engine::Vec3(0, OFFSET, 0));
    }
    // Restarts after every visit in range, even if neither armor nor bombs needed anything.
    timer = cooldown;
}
