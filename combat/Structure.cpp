/*
 * Hit leaves the armor to StandardHit and explodes the structure when that reports it has run out.
 * Start enters the structure into the side that has its tag, if there is one.
 */
#include "combat/Structure.h"

#include "combat/Fraction.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(Structure) {
    SKY_FIELD(view);
    SKY_FIELD(structureCollider).Required("a structure needs its hit volume");
    SKY_FIELD(addToFraction);
}

void Structure::Hit(const Damage& damage, engine::Vec3 point) {
    if (StandardHit(damage, point)) Explode();
}

void Structure::Explode() {
    if (engine::Collider* collider = structureCollider.get()) collider->setEnabled(false);
    if (UnitView* v = view.get()) {
        v->Explode();
        v->gameObject().SetActive(false);
    }
    // Raised before the behaviour is disabled, so subscribers still see isAlive() return true.
    Destroy();
    setEnabled(false);
}

void Structure::Start() {
    if (!addToFraction) return;
    if (Fraction* side = Fraction::Find(gameObject().tag())) side->AddUnit(*this);
}
