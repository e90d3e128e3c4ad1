/*
 * Listens to its button from Start to OnDestroy and turns a click into a level load. A missing
 * button or an empty scene name makes it do nothing.
 */
#include "screens/SceneButton.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(SceneButton) {
    SKY_FIELD(button);
    SKY_FIELD(scene).Required("names no scene");
}

void SceneButton::Start() {
    if (UIButton* b = button.get()) b->onClicked.Subscribe(this, &SceneButton::OnClicked);
}

void SceneButton::OnDestroy() {
    if (UIButton* b = button.get()) b->onClicked.Unsubscribe(this, &SceneButton::OnClicked);
}

void SceneButton::OnClicked(UIButton*) {
    if (!scene.empty()) Game::LoadLevel(scene);
}
