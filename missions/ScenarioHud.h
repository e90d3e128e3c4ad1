// What a mission asks of the HUD beyond what the player asks (PlayerHud): the menu button's
// event, which opens the pause menu, and the parts the tutorial hides, shows and points at.
// Implemented by the HUD; found in the scene as the first object that implements it.
//
// "Hide" and "show" of a part are its object's active flag. A getter gives none when the HUD
// has no such part; every caller skips that part then. The getters carry "Get" so the HUD can
// keep its parts in fields of the plain names (menuButton, ...), which its scene data uses.
#pragma once

#include "engine/core/Event.h"

namespace engine {
class GameObject;
}
class UIButton;
class UIRepeatButton;

class ScenarioHud {
public:
    virtual ~ScenarioHud() = default;

    // Raised by the menu button and by the back key (down and up both while the HUD is shown).
    engine::Event<ScenarioHud&> onMenuButtonClicked;

    // The first HUD of the scene, or none.
    static ScenarioHud* Find();

    virtual UIButton* GetMenuButton() const = 0;
    virtual UIRepeatButton* GetUpButton() const = 0;
    virtual UIRepeatButton* GetDownButton() const = 0;
    virtual UIRepeatButton* GetFireButton() const = 0;
    virtual UIButton* GetBombButton() const = 0;
    virtual engine::GameObject* GetBombsIndicator() const = 0;
    virtual engine::GameObject* GetInfoBar() const = 0;
};
