// What the tutorial's stages ask of the tutorial overlay: one slide of text at a time, hiding
// it, and the hint animations that point at the HUD's buttons. Implemented by the screens;
// found in the scene by the tag "TutorialScreen".
#pragma once

class ScenarioTutorialScreen {
public:
    static constexpr const char* TAG = "TutorialScreen";
    // The HUD button a hint points at.
    enum class Hint { Up, Down, Fire, Bomb };

    virtual ~ScenarioTutorialScreen() = default;

    // The overlay on the object tagged "TutorialScreen", or none.
    static ScenarioTutorialScreen* Find();

    // Shows the overlay with slide `slide` (0-based).
    virtual void Show(int slide) = 0;
    virtual void Hide() = 0;
    virtual void PlayHint(Hint hint) = 0;
    virtual void StopHint(Hint hint) = 0;
};
