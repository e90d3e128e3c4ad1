// A short floating text ("Reloaded", "Mission completed") that fades out linearly over `time`
// seconds while drifting by `force`, then goes back to the pool.
#pragma once

#include "core/AObject.h"
#include "text/UIText.h"

#include <string>

class GameMessage : public AObject {
    SKY_COMPONENT(GameMessage, AObject)

public:
    engine::Ref<UIText> textView;
    float time = 0;        // seconds the message lives
    engine::Vec3 force{0}; // drift, units per second
    bool lookAtCamera = false;

    void setText(const std::string& text);
    // The render layer of the text view's object.
    void setLayer(int layer);

    // A copy of this template from the pool at the position, active and restarted.
    GameMessage* Instantiate(engine::Vec3 position) const;
    // Deactivates it and gives it back to the pool.
    void Remove();

    float remaining() const { return timer; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    float timer = 0;
};
