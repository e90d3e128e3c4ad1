// What a mission scenario asks of the objective screen that opens every mission: the mission's
// title, description and picture, showing it, and the player's start. Implemented by the
// screens; found in the scene by the tag "ObjectiveScreen".
//
//   scenario, before its first frame      the screen
//   setTitle, setDescription, setImage    shows them on its card
//   onStarted.Subscribe, Show             shown; the world runs behind it, nothing spawns
//   (player presses start)                raises onStarted(screen) once per press
//
// The screen does not hide itself: what is shown next is decided by the states controller (the
// HUD's state comes when the player's plane is spawned).
#pragma once

#include "engine/core/Event.h"
#include "player/StartPrompt.h"

#include <memory>
#include <string>

namespace engine {
class Texture;
}

class ScenarioObjectiveScreen : public StartPrompt {
public:
    static constexpr const char* TAG = "ObjectiveScreen";

    engine::Event<ScenarioObjectiveScreen&> onStarted;

    // The screen on the object tagged "ObjectiveScreen", or none.
    static ScenarioObjectiveScreen* Find();

    virtual void setTitle(const std::string& title) = 0;
    virtual void setDescription(const std::string& description) = 0;
    // Never called with none: a missing picture keeps the screen's default one.
    virtual void setImage(const std::shared_ptr<engine::Texture>& image) = 0;
    virtual void Show() = 0;

    // The default press: raises onStarted, as the start button does.
    void PressStart() override { onStarted.Raise(*this); }
};
