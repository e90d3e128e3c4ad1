/*
 * On every tenth physics step, passes the unit's position through the world's correction; a
 * missing unit or world skips that check.
 */
#include "flight/UnitPortalJumper.h"

#include "engine/core/FieldCodecs.h"
#include "world/GameWorldSpace.h"

SKY_REFLECT(UnitPortalJumper) {
    SKY_FIELD(unit).Required("needs the unit to wrap");
}

void UnitPortalJumper::Start() {
    gameWorldSpace = GameWorldSpace::Find();
}

void UnitPortalJumper::FixedUpdate() {
    if (!GetTick(DELAY)) return;
    AObject* u = unit.get();
    const GameWorldSpace* world = gameWorldSpace.get();
    if (u && world) u->setPosition(world->UpdatePosition(u->position(), true));
}
