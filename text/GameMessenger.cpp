/*
 * Turns a static request into a copy of one of the messenger's two templates, then sets the copy's
 * text. Without a messenger, template or pooled copy the request ends silently.
 */
#include "text/GameMessenger.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

SKY_REFLECT(GameMessenger) {
    SKY_FIELD(gameMessage);
    SKY_FIELD(hudMessage);
}

namespace {
engine::Ref<GameMessenger> g_messenger; // reads as none once its object is gone

void Show(GameMessage* original, const std::string& text, engine::Vec3 position) {
    if (!original) return;
    if (GameMessage* message = original->Instantiate(position)) message->setText(text);
}
} // namespace

GameMessenger* GameMessenger::gameMessenger() {
    // A destroyed messenger reads as none, which triggers a new search; while none exists, each
    // request searches again.
    if (!g_messenger.get()) g_messenger = engine::FindObjectOfType<GameMessenger>();
    return g_messenger.get();
}

void GameMessenger::Message(const std::string& text, engine::Vec3 position) {
    if (GameMessenger* m = gameMessenger()) Show(m->gameMessage.get(), text, position);
}

void GameMessenger::Message(const std::string& text, engine::Vec2 position) {
    if (GameMessenger* m = gameMessenger())
        Show(m->hudMessage.get(), text, {position.x, position.y, m->position().z});
}
