/*
 * Shows a text that drifts and fades for a set time. Instantiate takes a copy from the scene's
 * pool and activates it, OnEnable restarts the timer, and LateUpdate moves and fades the text
 * until Remove puts it back.
 */
#include "core/GameMessage.h"

#include "core/SceneResources.h"
#include "engine/core/Time.h"

SKY_REFLECT(GameMessage) {
    r.Field("textView", &GameMessage::textView);
    r.Field("time", &GameMessage::time);
    r.Field("force", &GameMessage::force);
    r.Field("lookAtCamera", &GameMessage::lookAtCamera);
}

void GameMessage::setText(const std::string& text) {
    if (MessageText* view = textView.get()) view->text = text;
}

void GameMessage::setLayer(int layer) {
    if (MessageText* view = textView.get()) view->gameObject().setLayer(layer);
}

GameMessage* GameMessage::Instantiate(engine::Vec3 position) const {
    GameMessage* message = SceneResources::Pop(*this, position, engine::math::Identity());
    if (!message) return nullptr;
    message->gameObject().SetActive(true);
    return message;
}

void GameMessage::Remove() {
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}

void GameMessage::OnEnable() {
    timer = time;
    // SEAM: with lookAtCamera the message takes the main camera's forward direction; waits for
    // the render module's main camera.
}

void GameMessage::LateUpdate() {
    float dt = engine::Time::deltaTime();
    if (timer > 0) {
        timer -= dt;
        // Fades in a straight line: with a time of 2 and 0.5 left, alpha is 0.25.
        if (MessageText* view = textView.get()) view->alpha = timer / time;
        setPosition(position() + force * dt);
    }
    // The negated test also removes a message whose timer is NaN; a time of 0 or below ends it at
    // its first LateUpdate.
    if (!(timer > 0)) Remove();
}
