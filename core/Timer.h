// A countdown in real time: it ignores the time scale, so it keeps counting while the game is
// paused, but not while the application is in the background. Raises onTimeUp once, when the
// counted time first reaches `time`; SetTime starts it again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class Timer : public engine::Behaviour {
    SKY_COMPONENT(Timer, engine::Behaviour)

public:
    engine::Event<Timer*> onTimeUp;
    bool paused = false;
    float time = 0;     // duration, seconds
    float timer = 0;    // seconds counted so far
    float lastTime = 0; // real time since start-up at the last frame

    // Adds a timer to the scene object named "Timer" (made when there is none); all timers of a
    // scene share that object.
    static Timer* Create(float time = 0);

    float current() const { return timer; }
    // Share of the duration counted; 1 for a zero duration, which never raises onTimeUp.
    float rate() const { return time == 0 ? 1 : timer / time; }
    void SetTime(float t);
    void Pause(bool flag) { paused = flag; }
    void Remove();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pausedByPlatform) override;
};
