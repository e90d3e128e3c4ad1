#include "combat/AirshipEngine.h"

#include "combat/Fraction.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(AirshipEngine) {
    SKY_FIELD(airship).Required("an engine needs its Airship");
    SKY_FIELD(view);
    SKY_FIELD(damageConfigurator);
    SKY_FIELD(engineCollider).Required("an engine needs its hit volume");
}

bool AirshipEngine::isAlive() const {
    engine::Collider* collider = engineCollider.get();
    return collider && collider->enabled() && gameObject().activeInHierarchy();
}

void AirshipEngine::Hit(const Damage& damage, engine::Vec3 point) {
    if (StandardHit(damage, point)) Explose();
}

// The airship is hit first, so when this engine finishes it the airship's onDestroyed comes
// before the engine's.
void AirshipEngine::Explose() {
    if (Airship* ship = airship.get()) ship->Hit(damageConfigurator.damage(), position());
    if (engine::Collider* collider = engineCollider.get()) collider->setEnabled(false);
    if (UnitView* v = view.get()) {
        v->Explode();
        v->gameObject().SetActive(false);
    }
    Destroy();
    setEnabled(false);
}

void AirshipEngine::Rearm() {
    armor.ResetInjury();
    engine::Collider* collider = engineCollider.get();
    bool wasDestroyed = !enabled() || (collider && !collider->enabled());
    if (!wasDestroyed) return;
    if (collider) collider->setEnabled(true);
    if (UnitView* v = view.get()) v->gameObject().SetActive(true);
    setEnabled(true);
    // Its side dropped it on destruction. Before its first frame Start does the joining.
    if (started()) JoinSide();
}

void AirshipEngine::Start() {
    JoinSide();
}

void AirshipEngine::JoinSide() {
    Airship* ship = airship.get();
    if (!ship) return;
    if (Fraction* side = Fraction::Find(ship->gameObject().tag())) side->AddUnit(*this);
}
