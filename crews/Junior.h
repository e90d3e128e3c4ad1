// The base of every crew: the behaviour on a computer-controlled unit that decides where it goes
// and when it fires. It knows only its commander, which the General hands it when the unit is
// spawned; a crew that was never given one finds no enemies and no attack point.
#pragma once

#include "combat/Target.h"
#include "core/AObject.h"
#include "crews/Commander.h"
#include "engine/core/Ref.h"

#include <vector>

class Junior : public AObject {
    SKY_COMPONENT(Junior, AObject)

public:
    engine::Ref<Commander> commander;

    virtual void InitComander(Commander& value) { commander = &value; }

    // The first enemy whose armor class bit is set in `mask` and that is closer to `point` than
    // `radius`; none without a commander or when nobody qualifies.
    Target* FindEnemyWithMask(engine::Vec3 point, float radius, int mask) const;

protected:
    // The first enemy in list order that may lie within [zMin, zMax] along z and that visit
    // accepts (see Fraction::FirstEnemy); none without a commander or a side.
    template <class F>
    Target* FirstEnemy(float zMin, float zMax, F&& visit) const {
        Commander* c = commander.get();
        const Fraction* side = c ? c->GetSide() : nullptr;
        return side ? side->FirstEnemy(zMin, zMax, visit) : nullptr;
    }
    // The commander's enemies, or an empty list without a commander: every crew step can walk
    // it without testing for one.
    const std::vector<engine::Ref<Target>>& enemies() const;
};
