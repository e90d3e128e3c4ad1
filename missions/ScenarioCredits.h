// What the final scenario asks of the credits screen: showing it and its exit button.
// Implemented by the screens; found in the scene as the first object that implements it.
#pragma once

class UIButton;

class ScenarioCredits {
public:
    virtual ~ScenarioCredits() = default;

    // The first credits screen of the scene, or none.
    static ScenarioCredits* Find();

    virtual void Show() = 0;
    // Its click leads back to the campaign screen; none when the screen has no exit button.
    // ("Get": the screen keeps the button in a field of the plain name.)
    virtual UIButton* GetExitButton() const = 0;
};
