/*
 * Looks the world up once in Start, then each LateUpdate either explodes a living plane or writes
 * its corrected position back, never both.
 */
#include "flight/PlaneWorldChecker.h"

#include "engine/core/FieldCodecs.h"
#include "flight/Plane.h"
#include "world/GameWorldSpace.h"

SKY_REFLECT(PlaneWorldChecker) {
    SKY_FIELD(plane);
    SKY_FIELD(checkHeight);
    SKY_FIELD(offset);
    r.Validator([](const PlaneWorldChecker& c, std::vector<std::string>& problems) {
        if (!Plane::Of(c.plane.get())) problems.push_back("plane: needs the Airplane to hold");
    });
}

void PlaneWorldChecker::Start() {
    gameWorldSpace = GameWorldSpace::Find();
}

void PlaneWorldChecker::LateUpdate() {
    AObject* body = plane.get();
    Plane* p = Plane::Of(body);
    const GameWorldSpace* world = gameWorldSpace.get();
    if (!p || !world || !p->isAlive()) return;
    // The offset shifts only the tested point; the correction below starts from the plane's own
    // position.
    if (checkHeight && !world->CheckHeight(body->position() + offset)) {
        p->Explode();
        return;
    }
    body->setPosition(world->UpdatePosition(body->position(), false));
}
