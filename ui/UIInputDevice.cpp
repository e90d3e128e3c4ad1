/*
 * Works out which kind of device was used last by polling the input state. Last fetches the
 * instance of the current runtime and has it sample the frame; a frame without input keeps the
 * earlier answer.
 */
#include "ui/UIInputDevice.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <glm/geometric.hpp>

using engine::Input;

namespace {
constexpr float STICK_DEAD_ZONE = 0.5f;
} // namespace

bool UIInputDevice::PointerUsed() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

bool UIInputDevice::KeysUsed() {
    for (int k = 1; k < static_cast<int>(engine::KeyCode::Count); ++k)
        if (Input::GetKeyDown(static_cast<engine::KeyCode>(k))) return true;
    return false;
}

bool UIInputDevice::PadUsed() {
    for (int b = 0; b < static_cast<int>(engine::PadButton::Count); ++b)
        if (Input::GetPadButtonDown(static_cast<engine::PadButton>(b))) return true;
    // Tests the stick's position, not a change, so a stick held over counts in each sampled frame.
    // The length covers both axes: (0.4, 0.4) is about 0.57 and counts.
    return glm::length(Input::padStick()) > STICK_DEAD_ZONE;
}

void UIInputDevice::Sample() {
    const uint64_t frame = engine::Time::frameCount();
    // The stored frame starts at UINT64_MAX, so the first call samples even in frame 0.
    if (frame == sampledFrame_) return;
    sampledFrame_ = frame;
    // A pointer wins a tie: a click that also pressed a key still shows the buttons.
    if (PointerUsed())
        last_ = Device::Pointer;
    else if (KeysUsed())
        last_ = Device::Keys;
    else if (PadUsed())
        last_ = Device::Pad;
}

UIInputDevice::Device UIInputDevice::Last() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return Device::Pointer;
    UIInputDevice& device = rt->Service<UIInputDevice>();
    device.Sample();
    return device.last_;
}
