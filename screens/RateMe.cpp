/*
 * Decides from the stored key and the total play time whether the rate button blinks, and ends the
 * blinking once an answer is stored.
 */
#include "screens/RateMe.h"

#include "core/Game.h"
#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "engine/store/KeyValueStore.h"

SKY_REFLECT(RateMe) {
    SKY_FIELD(iTunesLink);
    SKY_FIELD(googlePlayLink);
    SKY_FIELD(blinkAnimation);
    SKY_FIELD(gameTime);
}

void RateMe::Init() {
    // The key's presence alone counts, not its value.
    if (engine::Store().HasKey(KEY)) return;
    // Strictly above: with the default, 600 seconds do not blink yet and 601 do.
    if (Game::time() > gameTime)
        if (UIAnimationClip* clip = blinkAnimation.get()) clip->Play();
}

void RateMe::Complete() {
    engine::Store().SetInt(KEY, 1);
    if (UIAnimationClip* clip = blinkAnimation.get()) clip->Stop();
}

void RateMe::Rate() {
    if (!googlePlayLink.empty()) engine::Application::OpenURL(googlePlayLink);
}
