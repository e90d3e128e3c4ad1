/*
 * Counts real time by adding, in each unpaused Update before the end, the time passed since
 * lastTime.
 */
#include "core/Timer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

SKY_REFLECT(Timer) {
    SKY_FIELD(paused);
    SKY_FIELD(time);
}

Timer* Timer::Create(float time) {
    engine::GameObject* holder = engine::Runtime::Current().Find("Timer");
    if (!holder) holder = engine::GameObject::Create("Timer");
    Timer* t = holder->AddComponent<Timer>();
    t->time = time;
    t->timer = 0;
    return t;
}

void Timer::SetTime(float t) {
    timer = 0;
    time = t;
}

void Timer::Remove() {
    engine::Destroy(this);
}

// lastTime begins at 0, so without this the first Update would count all the time since start-up.
void Timer::Start() {
    lastTime = engine::Time::realtimeSinceStartup();
}

void Timer::Update() {
    float now = engine::Time::realtimeSinceStartup();
    // Once timer reaches time this test fails, which keeps onTimeUp from being raised again until
    // SetTime puts timer back to 0.
    if (!paused && timer < time) {
        timer += now - lastTime;
        if (timer >= time) onTimeUp.Raise(this);
    }
    // Moves on while paused too, so paused time is never counted later.
    lastTime = now;
}

void Timer::OnApplicationPause(bool pausedByPlatform) {
    // Time spent in the background is not counted.
    if (!pausedByPlatform) lastTime = engine::Time::realtimeSinceStartup();
}
