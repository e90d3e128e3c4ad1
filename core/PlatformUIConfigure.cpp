/*
 * Works out the UI camera's orthographic size on Awake and stores it even when no camera is set.
 */
#include "core/PlatformUIConfigure.h"

#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(PlatformUIConfigure) {
    SKY_FIELD(uiCamera);
    SKY_FIELD(size);
    SKY_FIELD(maxWidth);
}

float PlatformUIConfigure::OrthographicSizeFor(int screenWidth, int screenHeight,
                                               const Interval& size, int maxWidth) {
    auto h = static_cast<float>(screenHeight);
    auto w = static_cast<float>(screenWidth);
    // A 2272 x 1280 screen with maxWidth 1136 counts as 1136 / (2272 / 1280) = 640 high, giving
    // 320.
    if (w > static_cast<float>(maxWidth)) h = static_cast<float>(maxWidth) / (w / h);
    return size.Clamp(h * 0.5f);
}

void PlatformUIConfigure::Awake() {
    orthographicSize =
        OrthographicSizeFor(engine::Screen::width(), engine::Screen::height(), size, maxWidth);
    if (engine::Camera* camera = uiCamera.get()) camera->orthographicSize = orthographicSize;
}
