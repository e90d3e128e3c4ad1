/*
 * Starts the reel when the game announces a scene change and advances it from Update in unscaled
 * time.
 */
#include "screens/LoadingScreen.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "screens/ScreenStates.h"

SKY_REFLECT(LoadingScreen) {
    SKY_FIELD(indicator);
    SKY_FIELD(animationDelay);
    SKY_FIELD(stateCount);
    r.Validator([](const LoadingScreen& s, std::vector<std::string>& problems) {
        if (s.stateCount < 1) problems.push_back("stateCount: the reel needs a frame at least");
    });
}

LoadingScreen* LoadingScreen::Find() {
    engine::GameObject* o = engine::Runtime::Current().FindWithTag(TAG);
    return o ? o->GetComponent<LoadingScreen>() : nullptr;
}

void LoadingScreen::Show() {
    animate = true;
    if (UIIndicator* i = indicator.get()) i->SetState(state);
    ScreenStates::Show(*this, STATE);
}

void LoadingScreen::Step(float dt) {
    if (!animate) return;
    timer += dt;
    // At most one step is made per call and the surplus time is dropped: with a delay of 0.25, a
    // dt of 1 still moves one frame.
    if (timer <= animationDelay) return;
    // The state counts on without wrapping, so the remainder picks the frame; the check avoids a
    // division by zero.
    if (UIIndicator* i = indicator.get()) i->SetState(stateCount > 0 ? state % stateCount : 0);
    ++state;
    timer = 0;
}

void LoadingScreen::Update() {
    Step(engine::Time::unscaledDeltaTime());
}

void LoadingScreen::OnEnable() {
    Game::onShowLoadingScreen.Subscribe(this, &LoadingScreen::Show);
}

// The event belongs to Game, not to this object, so a disabled screen must leave it.
void LoadingScreen::OnDisable() {
    Game::onShowLoadingScreen.Unsubscribe(this, &LoadingScreen::Show);
}
