#include "screens/SceneButton.h"

#include "core/Game.h"

SKY_REFLECT(SceneButton) {
    r.Field("button", &SceneButton::button);
    r.Field("scene", &SceneButton::scene);
    r.Validator([](const SceneButton& b, std::vector<std::string>& problems) {
        if (b.scene.empty()) problems.push_back("scene: names no scene");
    });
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
