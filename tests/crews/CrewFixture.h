// Two sides, a general commanding the first with a rally point as its attack point, and enemies
// of any armor class placed on the second side: the small world every crew test flies in.
#pragma once

#include "combat/Fraction.h"
#include "combat/Target.h"
#include "crews/General.h"
#include "crews/RallyPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>

// A target that only stands where it is put.
class CrewFoe : public Target {
    SKY_COMPONENT(CrewFoe, Target)
};

class CrewFixture : public RuntimeFixture {
protected:
    CrewFixture() {
        ours = &Side("Enemy");
        theirs = &Side("Ally");
        ours->enemy = theirs;
        theirs->enemy = ours;
        rally = rt.CreateObject("Attack point")->AddComponent<RallyPoint>();
        rally->setPosition({0, 0, 50});
        general = rt.CreateObject("General")->AddComponent<General>();
        general->fraction = ours;
        general->attackPoint = rally;
        general->safePoint = rally;
    }

    Fraction& Side(const std::string& tag) {
        engine::GameObject* o = rt.CreateObject("Side " + tag);
        o->setTag(tag);
        return *o->AddComponent<Fraction>();
    }
    // An enemy of the general's side at `at`, facing `forward`. Killing one does what a kind's
    // destruction does for the crews: its side forgets it and it is no longer alive.
    CrewFoe& Foe(Armor::Type type, engine::Vec3 at, engine::Vec3 forward = {0, 0, 1}) {
        auto* t = rt.CreateObject("Foe")->AddComponent<CrewFoe>();
        t->armor.type = type;
        t->armor.health = 10;
        t->setPosition(at);
        t->setForward(forward);
        theirs->AddUnit(*t);
        return *t;
    }
    static void Kill(Target& t) {
        t.Destroy();
        t.gameObject().SetActive(false);
    }

    Fraction* ours = nullptr;
    Fraction* theirs = nullptr;
    RallyPoint* rally = nullptr;
    General* general = nullptr;
};

inline const engine::Vec3 UP{0, 1, 0};
inline const engine::Vec3 DOWN{0, -1, 0};
inline const engine::Vec3 STRAIGHT{0, 0, 0};
