// Sizes the UI camera for the screen: half the screen height in pixels, as the screen would be
// at most maxWidth pixels wide with the same aspect, kept within `size`. On the 1136 x 640
// reference screen one UI unit is one pixel.
#pragma once

#include "core/Interval.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class PlatformUIConfigure : public engine::Behaviour {
    SKY_COMPONENT(PlatformUIConfigure, engine::Behaviour)

public:
    // The UI's orthographic camera; it receives orthographicSize.
    engine::Ref<engine::Camera> uiCamera;
    Interval size{320, 384};
    int maxWidth = 1136;

    // The size computed when the object was created, UI units.
    float orthographicSize = 0;

    static float OrthographicSizeFor(int screenWidth, int screenHeight, const Interval& size,
                                     int maxWidth);

    void Awake() override;
};
