#include "flight/PlaneWorldChecker.h"

#include "player/AirplaneBridge.h"
#include "world/GameWorldSpace.h"

SKY_REFLECT(PlaneWorldChecker) {
    r.Field("plane", &PlaneWorldChecker::plane);
    r.Field("checkHeight", &PlaneWorldChecker::checkHeight);
    r.Field("offset", &PlaneWorldChecker::offset);
    r.Validator([](const PlaneWorldChecker& c, std::vector<std::string>& problems) {
        if (!AirplaneBridge::IsPlane(c.plane.get()))
            problems.push_back("plane: needs the Airplane to hold");
    });
}

void PlaneWorldChecker::Start() {
    gameWorldSpace = GameWorldSpace::Find();
}

void PlaneWorldChecker::LateUpdate() {
    Target* p = plane.get();
    const GameWorldSpace* world = gameWorldSpace.get();
    if (!p || !world || !p->isAlive()) return;
    if (checkHeight && !world->CheckHeight(p->position() + offset)) {
        AirplaneBridge::Explode(p);
        return;
    }
    p->setPosition(world->UpdatePosition(p->position(), false));
}
