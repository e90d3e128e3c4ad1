// Stand-ins for what the non-plane crews drive: a weapon, a bomb bay, a ground unit and its
// movement that record the orders they get, and the lookup of a class's data checks.
#pragma once

#include "combat/BombLauncher.h"
#include "combat/Unit.h"
#include "combat/Weapon.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "flight/Movement.h"

#include <string>
#include <vector>

// A weapon whose aim and load are set by the test; it records aims, resets and shots.
class CrewWeapon : public Weapon {
    SKY_COMPONENT(CrewWeapon, Weapon)

public:
    bool onTarget = true;
    bool loaded = true;
    std::vector<engine::Vec3> aims;
    int resets = 0;
    int shots = 0;

    bool aim() const override { return onTarget; }
    bool ready() const override { return loaded; }
    void Aim(engine::Vec3 vector) override { aims.push_back(vector); }
    void Reset() override { ++resets; }
    void Fire() override { ++shots; }
};

class CrewLauncher : public BombLauncher {
    SKY_COMPONENT(CrewLauncher, BombLauncher)

public:
    bool loaded = true;
    bool ready() const override { return loaded; }
};

// A movement that only remembers whether it was last told to move or to stop.
class CrewMovement : public Movement {
    SKY_COMPONENT(CrewMovement, Movement)

public:
    State state = State::Stop;
    State activeState() const override { return state; }
    void Move(engine::Vec3) override { state = State::Move; }
    void Stop() override { state = State::Stop; }
};

// A ground unit that records its crew's orders instead of carrying them out (its movement
// still changes state, so the crew sees it move and stop).
class CrewUnit : public Unit {
    SKY_COMPONENT(CrewUnit, Unit)

public:
    std::vector<engine::Vec3> moves;
    std::vector<engine::Vec3> aims;
    int stops = 0;
    int resets = 0;
    int shots = 0;

    void Move(engine::Vec3 direction) override {
        moves.push_back(direction);
        movement->Move(direction);
    }
    void Stop() override {
        ++stops;
        movement->Stop();
    }
    void Aim(engine::Vec3 vector) override { aims.push_back(vector); }
    void ResetAim() override { ++resets; }
    void Fire() override { ++shots; }
};

// What the data checker reports for one loaded component.
template <class C>
std::vector<std::string> Problems(const C& component) {
    return engine::TypeInfo::Validate(component);
}

// Whether one of the reports names `field` first, as the checker's messages do.
inline bool Names(const std::vector<std::string>& problems, const std::string& field) {
    for (const std::string& p : problems)
        if (p.rfind(field + ":", 0) == 0) return true;
    return false;
}
