/*
 * Subscribes once, at start, to the focus event of each listed button; a button added to the list
 * afterwards is not hooked up.
 */
#include "ui/SoundButtonsEvent.h"

#include "engine/core/FieldCodecs.h"
#include "sound/SoundManager.h"

SKY_REFLECT(SoundButtonsEvent) {
    SKY_FIELD(buttons);
}

void SoundButtonsEvent::Start() {
    for (const engine::Ref<UIButton>& ref : buttons)
        if (UIButton* button = ref.get())
            button->onFocused.Subscribe(this, &SoundButtonsEvent::OnFocused);
}

void SoundButtonsEvent::OnFocused(UIButton*) {
    SoundManager::PlayButtonClick(true);
}
