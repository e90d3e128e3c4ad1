#include "combat/AirshipEngine.h"

#include "combat/Fraction.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(AirshipEngine) {
    SKY_FIELD(airship).Required("an engine needs its Airship");
    SKY_FIELD(view);
    SKY_FIELD(damageConfigurator);
    SKY_FIELD(engineCollider).Required("an engine needs its hit volume");
    r.Validator([](const AirshipEngine& engine, std::vector<std::string>& problems) {
        if (const Airship* ship = engine.airship.get())
            if (!(ship->armor.GetDamageValue(engine.damageConfigurator.damage()) > 0))
                problems.push_back("damageConfigurator: deals nothing to its airship's armor "
                                   "class, so losing this engine costs the airship nothing");
    });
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
    Destroy(); // its side drops it here
    side_ = nullptr;
    setEnabled(false);
}

void AirshipEngine::Rearm() {
    armor.ResetInjury();
    engine::Collider* collider = engineCollider.get();
    bool wasDestroyed = !enabled() || (collider && !collider->enabled());
    if (wasDestroyed) {
        if (collider) collider->setEnabled(true);
        if (UnitView* v = view.get()) v->gameObject().SetActive(true);
        setEnabled(true);
    }
    // Its side dropped it on destruction or when the airship went back to the pool. Before its
    // first frame Start does the joining.
    if (started()) JoinSide();
}

void AirshipEngine::LeaveSide() {
    if (Fraction* side = side_.get()) side->RemoveUnit(*this);
    side_ = nullptr;
}

void AirshipEngine::Start() {
    JoinSide();
}

void AirshipEngine::JoinSide() {
    Airship* ship = airship.get();
    if (!ship || side_.get()) return;
    if (Fraction* side = Fraction::Find(ship->gameObject().tag())) {
        side->AddUnit(*this);
        side_ = side;
    }
}
