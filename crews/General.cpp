/*
 * Links a side's data to its crews. Start subscribes to the spawners, and each spawned unit then
 * passes through OnUnitSpawned; from then on its crews query this general through the Commander
 * interface.
 */
#include "crews/General.h"

#include "crews/Junior.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(General) {
    SKY_FIELD(fraction).Required("a general needs its side");
    SKY_FIELD(unitSpawners);
    SKY_FIELD(attackPoint).Required("a general needs the point its crews head for");
    SKY_FIELD(safePoint);
}

engine::Vec3 General::GetAttackPoint(engine::Vec3 point) {
    ControlPoint* p = attackPoint.get();
    return p ? p->GetPoint(point) : point;
}

engine::Vec3 General::GetSafePoint(engine::Vec3 point) {
    ControlPoint* p = safePoint.get();
    return p ? p->GetPoint(point) : point;
}

const std::vector<engine::Ref<Target>>& General::GetEnemies() {
    // Static because the caller receives a reference, which must outlive this call.
    static const std::vector<engine::Ref<Target>> none;
    Fraction* side = fraction.get();
    return side ? side->enemies() : none;
}

void General::Start() {
    for (const engine::Ref<UnitSpawner>& ref : unitSpawners)
        if (UnitSpawner* spawner = ref.get())
            spawner->onUnitSpawned.Subscribe(this, &General::OnUnitSpawned);
}

void General::OnUnitSpawned(Target& unit) {
    // Crews get their commander before the unit joins the side, so none is a member while still
    // uncommanded.
    for (Junior* crew : unit.gameObject().GetComponentsInChildren<Junior>())
        crew->InitComander(*this);
    if (Fraction* side = fraction.get()) side->AddUnit(unit);
}
