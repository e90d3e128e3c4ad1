// The scene's one place for the short effects of the interface and the mission (button click,
// overheat, box, reload, info) and for the two themes. It owns two sources: effects play on
// one, themes on the other, so a theme never cuts off an effect nor an effect a theme. An
// effect does not interrupt the one playing unless it is forced.
//
// The static operations work on the scene's manager (the first SoundManager in the scene,
// cached while it lives, so each scene finds its own). A scene without one, or a manager
// without the source or the clip asked for, plays nothing: the call is skipped.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

class SoundManager : public engine::Behaviour {
    SKY_COMPONENT(SoundManager, engine::Behaviour)

public:
    engine::Ref<engine::AudioSource> audioSource;      // effects
    engine::Ref<engine::AudioSource> themeAudioSource; // themes
    std::shared_ptr<engine::AudioClip> overheat;
    std::shared_ptr<engine::AudioClip> buttonClick;
    std::shared_ptr<engine::AudioClip> infoSound;
    std::shared_ptr<engine::AudioClip> boxSound;
    std::shared_ptr<engine::AudioClip> reload;
    std::shared_ptr<engine::AudioClip> victoryTheme;
    std::shared_ptr<engine::AudioClip> defeatTheme;

    // The scene's manager: the cached one while it lives, else the first in the scene; or none.
    static SoundManager* Find();

    static void PlayButtonClick(bool force);
    static void PlayOverheat(bool force);
    static void PlayBoxSound(bool force);
    static void PlayReloadSound(bool force);
    static void PlayInfoSound(bool force);
    static void PlayVictoryTheme();
    static void PlayDefeatTheme();

    // On the effects source. No clip: nothing happens (the playing effect goes on). Unforced
    // while the source plays its clip: dropped. Otherwise the clip replaces whatever played and
    // starts from its beginning.
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool force);
    // On the theme source, from the start; no clip: nothing happens.
    void PlayTheme(const std::shared_ptr<engine::AudioClip>& clip);

private:
    static engine::Ref<SoundManager> soundManagerSource;
    using ClipField = std::shared_ptr<engine::AudioClip> SoundManager::*;
    static void PlayEffect(ClipField clip, bool force);
    static void PlayThemeClip(ClipField clip);
};
