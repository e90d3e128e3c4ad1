/*
 * Runs one pooled floating text from start to end. A template pops a copy of itself, enabling the
 * copy refills its countdown, and every late update fades and moves it until the countdown runs
 * out and it returns itself to the pool.
 */
#include "text/GameMessage.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

SKY_REFLECT(GameMessage) {
    SKY_FIELD(textView);
    SKY_FIELD(time);
    SKY_FIELD(force);
    SKY_FIELD(lookAtCamera);
}

void GameMessage::setText(const std::string& text) {
    if (UIText* view = textView.get()) view->setText(text);
}

void GameMessage::setLayer(int layer) {
    if (UIText* view = textView.get()) view->gameObject().setLayer(layer);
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
    // A message in the world faces the way the main camera looks, so its text reads flat on
    // screen.
    if (lookAtCamera)
        if (engine::Camera* cam = engine::Camera::main())
            transform().setForward(cam->transform().forward());
}

void GameMessage::LateUpdate() {
    float dt = engine::Time::deltaTime();
    if (timer > 0) {
        timer -= dt;
        if (UIText* view = textView.get()) view->setAlpha(timer / time);
        setPosition(position() + force * dt);
    }
    // The negated test also catches NaN. A `time` of 0 skips the block above, so nothing is
    // divided by 0 and the message leaves on its first update.
    if (!(timer > 0)) Remove();
}
