/*
 * Start subscribes to the spawners and watches the targets placed in the scene; the first
 * FixedUpdate then brings in the player and sets the spawners going. That order matters, since a
 * unit sent before the subscription would go uncounted. From there events do the counting: a
 * spawned enemy is watched, and its killing hit adds to the report. FixedUpdate also follows the
 * player's plane and schedules Respawn after a loss.
 */
#include "missions/DogfightScenario.h"

#include "combat/Airplane.h"
#include "core/Game.h"
#include "engine/core/RunReport.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "player/Player.h"
#include "spawning/PlayerSpawner.h"

SKY_REFLECT(DogfightScenario) {
    SKY_FIELD(player).Required("the scene's Player");
    SKY_FIELD(playerSpawner).Required("brings in the plane");
    SKY_FIELD(spawners);
    SKY_FIELD(planeSpawners);
    SKY_FIELD(targets);
    SKY_FIELD(enemySide);
    SKY_FIELD(respawnDelay);
    // Invoke in FixedUpdate asks for this method by name, so the two strings must stay the same.
    r.Method("Respawn", &DogfightScenario::Respawn);
    r.Validator([](const DogfightScenario& s, std::vector<std::string>& problems) {
        // FixedUpdate starts only the spawners list; planeSpawners is merely listened to.
        for (const auto& p : s.planeSpawners) {
            bool listed = false;
            for (const auto& q : s.spawners)
                listed = listed || q.get() == p.get();
            if (!listed)
                problems.push_back("planeSpawners: each must be in spawners too, or it never "
                                   "starts and the planes are never all down");
        }
    });
}

void DogfightScenario::Awake() {
    engine::Physics::IgnoreLayerCollision(PROJECTILE_LAYER, PROJECTILE_LAYER);
    engine::RunReport::Add("kills", 0);
    engine::RunReport::Add("playerSpawns", 0);
    engine::RunReport::Add("enemyPlanes", 0);
    engine::RunReport::Add("enemyPlanesDown", 0);
    engine::RunReport::Set("playerAlive", false);
}

void DogfightScenario::Start() {
    if (PlayerSpawner* s = playerSpawner.get()) s->SetPlayer(player.get());
    for (auto& ref : spawners)
        if (MissionUnitSpawner* s = ref.get())
            s->onUnitSpawned.Subscribe(this, &DogfightScenario::OnEnemySpawned);
    for (auto& ref : planeSpawners)
        if (MissionUnitSpawner* s = ref.get())
            s->onFinished.Subscribe(this, &DogfightScenario::OnPlaneSpawnerFinished);
    // These targets come through no spawner, so OnEnemySpawned never sees them and they are
    // watched from here.
    for (auto& ref : targets)
        if (Target* t = ref.get()) Watch(*t);
}

void DogfightScenario::FixedUpdate() {
    if (!started_) {
        started_ = true;
        Respawn();
        for (auto& ref : spawners)
            if (MissionUnitSpawner* s = ref.get()) s->MissionStarted();
    }
    const Player* p = player.get();
    const bool alive = p && p->plane.get() && p->plane->isAlive();
    engine::RunReport::Set("playerAlive", alive);
    // Acts only on the step where alive turns false, so each loss schedules one respawn: with a
    // delay of 3, a plane lost at 40 s is replaced at 43 s. Before the first plane wasAlive_ is
    // false, so nothing is scheduled.
    if (wasAlive_ && !alive && respawnDelay > 0) Invoke("Respawn", respawnDelay);
    wasAlive_ = alive;
}

void DogfightScenario::Update() {
    if (backKey_.Released()) Game::LoadMainMenu();
}

void DogfightScenario::Respawn() {
    const Player* p = player.get();
    // A living plane is left alone, so a call at the wrong moment does not replace it.
    if (p && p->plane.get() && p->plane->isAlive()) return;
    if (PlayerSpawner* s = playerSpawner.get())
        if (s->SpawnPlayer(Player::planeType())) engine::RunReport::Add("playerSpawns", 1);
}

void DogfightScenario::Watch(Target& target) {
    // A pooled unit comes back through the spawner again: one subscription per object.
    target.onHit.Unsubscribe(this, &DogfightScenario::OnEnemyHit);
    target.onHit.Subscribe(this, &DogfightScenario::OnEnemyHit);
}

void DogfightScenario::OnEnemySpawned(Target& unit) {
    // Spawners of both sides are listed; only the enemy side's units count.
    if (unit.gameObject().tag() != (enemySide.get() ? enemySide->gameObject().tag() : "Foe"))
        return;
    Watch(unit);
    if (dynamic_cast<Airplane*>(&unit)) engine::RunReport::Add("enemyPlanes", 1);
}

// The count hangs on onHit because it carries the damage, and with it the weapon id that credits
// the player; onDestroyed passes only the target. Planes down are counted whoever shot them, kills
// only for the player's id.
void DogfightScenario::OnEnemyHit(Target& target, const Damage& damage) {
    if (target.armorRate() > 0) return; // not the killing hit
    if (dynamic_cast<Airplane*>(&target)) engine::RunReport::Add("enemyPlanesDown", 1);
    if (damage.weapon == Player::id) engine::RunReport::Add("kills", 1);
}

void DogfightScenario::OnPlaneSpawnerFinished(MissionUnitSpawner&) {
    // Equality makes this write happen once, when the last spawner reports: with two plane
    // spawners, at the second call.
    if (++planeSpawnersFinished_ == static_cast<int>(planeSpawners.size()))
        engine::RunReport::Set("enemyPlanesDownAt", engine::Time::time());
}
