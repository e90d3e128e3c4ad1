#include "player/WindEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "player/Player.h"

#include <algorithm>

SKY_REFLECT(WindEffect) {
    SKY_FIELD(audioSource).Required("the wind has no source");
    SKY_FIELD(volume);
    SKY_FIELD(time);
    SKY_FIELD(smooth);
    r.Validator([](const WindEffect& w, std::vector<std::string>& problems) {
        if (w.volume.min > w.volume.max) problems.push_back("volume: min is above max");
    });
}

void WindEffect::OnUnitSet(AObject* plane) {
    playerAirplane = plane;
}

void WindEffect::Start() {
    if (engine::AudioSource* s = audioSource.get()) s->volume = volume.min;
    randomVolume = volume.random();
    timer = 0;
    if (Player* player = Player::Find()) {
        // Collected already when it sits under the player; otherwise it joins now, and hears
        // of a plane already flying.
        bool listed = std::any_of(player->listeners.begin(), player->listeners.end(),
                                  [this](const auto& l) { return l.get() == this; });
        if (!listed) player->AddListener(this);
        if (!playerAirplane.get()) playerAirplane = player->plane.get();
    }
}

void WindEffect::Update() {
    engine::AudioSource* s = audioSource.get();
    if (!s) return;
    float dt = engine::Time::deltaTime();
    if (dt == 0 || !playerAirplane.get()) {
        // Counted from the last quiet frame: the first one after flying usually silences the
        // wind at once.
        float now = engine::Time::realtimeSinceStartup();
        float k = (now - lastTime) * smooth;
        if (k >= 0) s->volume = engine::math::Lerp(s->volume, 0.0f, k);
        lastTime = now;
        return;
    }
    s->volume = engine::math::Lerp(s->volume, randomVolume, smooth * dt);
    timer += dt;
    if (timer > time) {
        randomVolume = volume.random();
        timer = 0;
    }
}
