// The base of everything that moves a unit: planes (PlaneMovementExt, PlaneMovement), ground
// units and airships. One shape for all of them: a direction command, a stop command, a
// two-state activity reported through onStateChanged, and a few read-outs whose base values
// are those of something that does not move.
#pragma once

#include "core/AObject.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <utility>
#include <vector>

class Movement : public AObject {
    SKY_COMPONENT(Movement, AObject)

public:
    // The values are stored in data and compared by views; keep them.
    enum class State { Stop = 0, Move = 1 };

    engine::Event<State> onStateChanged;

    virtual engine::Vec3 velocity() const { return engine::Vec3(0); }
    virtual float currentSpeed() const { return 0; }
    virtual float maxSpeed() const { return 0; }
    virtual void setMaxSpeed(float value) { (void)value; }
    virtual float remainingDistance() const { return 0; }
    virtual State activeState() const { return State::Stop; }
    // The last steering command (y: climb above 0, dive below); zero for what is not steered.
    virtual engine::Vec3 steering() const { return engine::Vec3(0); }
    virtual void Move(engine::Vec3 direction);
    virtual void Stop();
    // Named after the game's operation, not the engine's object destruction: it releases
    // whatever the movement holds and does nothing in the base.
    virtual void Destroy() {}

protected:
    // Raises on every call: it neither remembers the state nor compares it with the last one,
    // so a view hears every Move and Stop of a movement that reports them.
    void ChangeState(State state) { onStateChanged.Raise(state); }
};

template <>
struct engine::EnumNames<Movement::State> {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names = {{"Stop", 0}, {"Move", 1}};
        return names;
    }
};
