/*
 * Moves a pick-up from pool to field and back: Instantiate pops and initialises it, FixedUpdate
 * measures the distance to the player's living plane, and Remove announces the end before pooling
 * the object.
 */
#include "player/Bonus.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "player/Player.h"

#include <glm/geometric.hpp>

SKY_REFLECT(Bonus) {
    SKY_FIELD(range);
    r.Abstract();
    r.Validator([](const Bonus& b, std::vector<std::string>& problems) {
        // Written as a negation so that NaN is refused along with zero and negatives.
        if (!(b.range > 0))
            problems.push_back("range: a bonus nobody can reach is never picked up");
    });
}

Bonus* Bonus::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    Bonus* bonus = SceneResources::Pop<Bonus>(*this, position, rotation);
    if (bonus) bonus->Init(position, rotation);
    return bonus;
}

void Bonus::Init(engine::Vec3 position, engine::Quat rotation) {
    (void)position;
    (void)rotation;
}

void Bonus::PickUp(Airplane& plane) {
    (void)plane;
}

void Bonus::Remove() {
    onRemoved.Raise(*this);
    SceneResources::Push(&gameObject());
}

void Bonus::Start() {
    player = Player::Find();
}

// A scene without a player holds bonuses nobody collects.
void Bonus::FixedUpdate() {
    const Player* p = player.get();
    Airplane* plane = p ? dynamic_cast<Airplane*>(p->plane.get()) : nullptr;
    if (!plane || !plane->isAlive()) return;
    // PickUp repeats on each fixed step while the plane stays in range, so a kind must tolerate
    // repeated calls.
    if (glm::distance(plane->position(), position()) < range) PickUp(*plane);
}
