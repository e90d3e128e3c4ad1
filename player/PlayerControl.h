// A control scheme: turns the player's input into the plane's Move, Fire and DropBomb. Active
// between Init (a plane was spawned) and Release.
//
// What every scheme shares starts here: before the first frame it finds the HUD's buttons and
// subscribes its handlers to them; Init remembers the plane and enables the scheme's buttons,
// Release forgets it and disables them. A kind names its buttons and handlers and adds its own
// steps around Init and Release.
#pragma once

#include "combat/Target.h"
#include "core/AObject.h"
#include "engine/core/Ref.h"
#include "player/ControlButtons.h"

#include <vector>

class PlayerControl : public AObject {
    SKY_COMPONENT(PlayerControl, AObject)

public:
    engine::Ref<Target> plane;       // the plane flown, between Init and Release
    engine::Ref<ControlButtons> hud; // the HUD's buttons, found before the first frame

    virtual void Init(Target* airplane);
    virtual void Release();
    void Start() override;

protected:
    // The HUD buttons the scheme enables while it flies a plane.
    virtual std::vector<ControlButtons::Button*> SchemeButtons(ControlButtons& buttons) {
        (void)buttons;
        return {};
    }
    // Subscribes the scheme's handlers, once, before the first frame.
    virtual void Subscribe(ControlButtons& buttons) { (void)buttons; }
    // One bomb from the plane, for the bomb button's click.
    void OnBomb();

private:
    void SetButtons(bool enabled);
};
