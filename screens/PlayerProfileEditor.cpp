#include "screens/PlayerProfileEditor.h"

#include "engine/store/KeyValueStore.h"

bool PlayerProfileEditor::sound() {
    engine::KeyValueStore& store = engine::Store();
    return !store.HasKey(SOUND_KEY) || store.GetInt(SOUND_KEY) > 0;
}

void PlayerProfileEditor::setSound(bool value) {
    engine::Store().SetInt(SOUND_KEY, value ? 1 : 0);
}
