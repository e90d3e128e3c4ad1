/*
 * Holds the single InputState, built on the first call to state(), and answers indexed touch and
 * named axis reads from its current frame values.
 */
#include "engine/input/Input.h"

namespace engine {

InputState& Input::state() {
    static InputState s;
    return s;
}

Touch Input::GetTouch(int index) {
    const auto& t = state().touches();
    if (index < 0 || static_cast<size_t>(index) >= t.size()) return Touch{};
    return t[index];
}

float Input::GetAxis(const std::string& name) {
    if (name == "Mouse X") return state().mouseDelta().x;
    if (name == "Mouse Y") return state().mouseDelta().y;
    return 0.0f;
}

} // namespace engine
