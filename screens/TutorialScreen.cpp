/*
 * Shows the overlay with one slide, and plays or stops the button hints independently of which
 * slide is up. PlayHint and StopHint both reach their clip through HintAnimation, so a hint whose
 * clip is not set is passed over.
 */
#include "screens/TutorialScreen.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

SKY_REFLECT(TutorialScreen) {
    SKY_FIELD(slides).Required("the tutorial's slides");
    SKY_FIELD(buttonUpAnimation);
    SKY_FIELD(buttonDownAnimation);
    SKY_FIELD(buttonFireAnimation);
    SKY_FIELD(buttonBombAnimation);
}

TutorialScreen* TutorialScreen::Find() {
    engine::GameObject* o = engine::Runtime::Current().FindWithTag(ScenarioTutorialScreen::TAG);
    return o ? o->GetComponent<TutorialScreen>() : nullptr;
}

void TutorialScreen::Show(int slide) {
    // The view is shown first and the slide picked after it, so the indicator has the last word on
    // what is seen.
    setShow(true);
    if (UIIndicator* s = slides.get()) s->SetState(slide);
}

UIAnimationClip* TutorialScreen::HintAnimation(Hint hint) const {
    switch (hint) {
    case Hint::Up:
        return buttonUpAnimation.get();
    case Hint::Down:
        return buttonDownAnimation.get();
    case Hint::Fire:
        return buttonFireAnimation.get();
    case Hint::Bomb:
        return buttonBombAnimation.get();
    }
    // Reached only by a value outside the four hints; both callers take it as no clip.
    return nullptr;
}

void TutorialScreen::PlayHint(Hint hint) {
    if (UIAnimationClip* a = HintAnimation(hint)) a->Play();
}

void TutorialScreen::StopHint(Hint hint) {
    if (UIAnimationClip* a = HintAnimation(hint)) a->Stop();
}
