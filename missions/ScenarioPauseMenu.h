// What a mission scenario asks of the pause menu: its title, showing it, and whether it is
// shown. Implemented by the screens; found in the scene by the tag "PauseMenu". The menu pauses
// and resumes the game itself, around its view.
#pragma once

class MissionScenario;

class ScenarioPauseMenu {
public:
    static constexpr const char* TAG = "PauseMenu";

    virtual ~ScenarioPauseMenu() = default;

    // The menu on the object tagged "PauseMenu", or none.
    static ScenarioPauseMenu* Find();

    // Called once, before the scenario's first frame: the menu takes the mission's title.
    virtual void Setup(MissionScenario& scenario) = 0;
    virtual void Show() = 0;
    virtual bool shown() const = 0;
};
