// Fades on-screen controls to a ghost of themselves while the player uses the keyboard or a game
// controller (UIInputDevice), and brings them back at the first touch or click. Every picture
// (each quad-mesh editor) under the listed objects takes the alpha; texts are left alone, so a
// control's key hint stays readable while the control itself fades. Runs on real time, so the
// fade goes on while the game is paused.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "text/MeshEditor.h"

#include <vector>

class UIDeviceFade : public engine::Behaviour {
    SKY_COMPONENT(UIDeviceFade, engine::Behaviour)

    std::vector<engine::Ref<engine::GameObject>> elements;
    float fadedAlpha = 0.15f;
    float speed = 4; // alpha per real second
    float alpha = 1; // now

    // The alpha the controls head for with the device used last.
    float target() const;
    // Moves `alpha` toward `target` by at most speed x dt and writes it to every picture.
    void Step(float dt);

    void Start() override;
    void Update() override;

private:
    std::vector<engine::Ref<MeshEditor>> pictures_;
};
