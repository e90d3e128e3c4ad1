/*
 * Watches the plane at every physics step and turns its change from alive to lost into one delayed
 * Respawn. Start hands the player to its spawner before the first step asks for a plane.
 */
#include "screens/testbed/TestbedCourse.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/RunReport.h"
#include "player/Player.h"

SKY_REFLECT(TestbedCourse) {
    SKY_FIELD(player).Required("the scene's Player");
    SKY_FIELD(playerSpawner).Required("brings in the plane");
    SKY_FIELD(spawners);
    SKY_FIELD(respawnDelay);
    // Invoke in FixedUpdate uses this name as a string, so the two must stay the same.
    r.Method("Respawn", &TestbedCourse::Respawn);
}

void TestbedCourse::Start() {
    engine::RunReport::Add("playerSpawns", 0);
    engine::RunReport::Set("playerAlive", false);
    if (PlayerSpawner* s = playerSpawner.get()) s->SetPlayer(player.get());
}

void TestbedCourse::FixedUpdate() {
    if (!started_) {
        started_ = true;
        Respawn();
        for (auto& ref : spawners)
            if (MissionUnitSpawner* s = ref.get()) s->MissionStarted();
    }
    const Player* p = player.get();
    const bool alive = p && p->plane.get() && p->plane->isAlive();
    engine::RunReport::Set("playerAlive", alive);
    // wasAlive_ limits this to the step of the loss; later steps find both values false and
    // schedule nothing more.
    if (wasAlive_ && !alive && respawnDelay > 0) Invoke("Respawn", respawnDelay);
    wasAlive_ = alive;
}

// Does nothing while a plane is alive, and counts only spawns that succeed.
void TestbedCourse::Respawn() {
    const Player* p = player.get();
    if (p && p->plane.get() && p->plane->isAlive()) return;
    if (PlayerSpawner* s = playerSpawner.get())
        if (s->SpawnPlayer(Player::planeType())) engine::RunReport::Add("playerSpawns", 1);
}
