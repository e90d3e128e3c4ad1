// The commander of one side. It answers its crews from its side's data (the enemy side's live
// member list) and from the control points placed in the level, and it takes charge of every
// unit its spawners create: each crew of the unit gets it as commander and the unit joins the
// side.
#pragma once

#include "combat/Fraction.h"
#include "crews/Commander.h"
#include "crews/ControlPoint.h"
#include "engine/core/Ref.h"
#include "spawning/UnitSpawner.h"

#include <vector>

class General : public Commander {
    SKY_COMPONENT(General, Commander)

public:
    engine::Ref<Fraction> fraction;
    std::vector<engine::Ref<UnitSpawner>> unitSpawners; // whose units it commands
    engine::Ref<ControlPoint> attackPoint;
    engine::Ref<ControlPoint> safePoint;

    // Both control points and the side are required scene data (the validator reports them);
    // a missing control point answers with the asking crew's own position rather than none.
    engine::Vec3 GetAttackPoint(engine::Vec3 point) override;
    engine::Vec3 GetSafePoint(engine::Vec3 point) override;
    // Empty without a side or without an enemy side.
    const std::vector<engine::Ref<Target>>& GetEnemies() override;
    const Fraction* GetSide() override { return fraction.get(); }

    // The spawn handler: every crew (Junior) on the unit's object and its active descendants
    // gets this general as commander, then the unit joins the side. A unit made of several crews
    // (an airship's gunners and bombardier) must have all of them commanded, or the ones left out
    // would look for enemies of nobody.
    void OnUnitSpawned(Target& unit);

    void Start() override;
};
