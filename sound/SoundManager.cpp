/*
 * The static calls reach the scene's manager through two helpers: each caller passes a pointer to
 * the clip member it wants, the helper finds the manager, and the clip is read off that instance
 * and played. Effects and themes take separate helpers because they end on separate sources and
 * only an effect can be dropped.
 */
#include "sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

engine::Ref<SoundManager> SoundManager::soundManagerSource;

SKY_REFLECT(SoundManager) {
    SKY_FIELD(audioSource);
    SKY_FIELD(themeAudioSource);
    SKY_FIELD(overheat);
    SKY_FIELD(buttonClick);
    SKY_FIELD(infoSound);
    SKY_FIELD(boxSound);
    SKY_FIELD(reload);
    SKY_FIELD(victoryTheme);
    SKY_FIELD(defeatTheme);
}

SoundManager* SoundManager::Find() {
    // Once the cached manager is gone the scene is searched again; a search that finds none stores
    // null, so the next call repeats it.
    if (SoundManager* cached = soundManagerSource.get()) return cached;
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    SoundManager* found = rt ? rt->FindObjectOfType<SoundManager>() : nullptr;
    soundManagerSource = found;
    return found;
}

void SoundManager::PlayEffect(ClipField clip, bool force) {
    // The member pointer is applied only after the null check, so callers can name a clip before
    // any manager is known.
    if (SoundManager* m = Find()) m->PlayClip(m->*clip, force);
}

void SoundManager::PlayThemeClip(ClipField clip) {
    if (SoundManager* m = Find()) m->PlayTheme(m->*clip);
}

void SoundManager::PlayButtonClick(bool force) {
    PlayEffect(&SoundManager::buttonClick, force);
}
void SoundManager::PlayOverheat(bool force) {
    PlayEffect(&SoundManager::overheat, force);
}
void SoundManager::PlayBoxSound(bool force) {
    PlayEffect(&SoundManager::boxSound, force);
}
void SoundManager::PlayReloadSound(bool force) {
    PlayEffect(&SoundManager::reload, force);
}
void SoundManager::PlayInfoSound(bool force) {
    PlayEffect(&SoundManager::infoSound, force);
}
void SoundManager::PlayVictoryTheme() {
    PlayThemeClip(&SoundManager::victoryTheme);
}
void SoundManager::PlayDefeatTheme() {
    PlayThemeClip(&SoundManager::defeatTheme);
}

void SoundManager::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool force) {
    engine::AudioSource* source = audioSource.get();
    if (!clip || !source) return;
    // An unforced click during a reload sound is lost, not queued.
    if (!force && source->isPlaying()) return;
    source->clip = clip;
    source->Play();
}

void SoundManager::PlayTheme(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* source = themeAudioSource.get();
    if (!clip || !source) return;
    source->clip = clip;
    source->Play();
}
