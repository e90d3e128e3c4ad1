/*
 * Turns the queued platform events into one frame's stable input values. BeginFrame clears the
 * last frame's edges, applies the queue in arrival order, then latches buttons, mouse motion and
 * touch records from the result. Live touches outlast the events, so a quick tap can be spread
 * over two frames, while a button's raw state carries over from frame to frame and its edges last
 * for one.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::Reset() {
    *this = InputState{};
}

// Ids are reused from the bottom: with 0 and 2 live, the next finger gets 1. A lifted or cancelled
// touch keeps its id until StartFrame erases it, so two records in one frame can't share an id.
int InputState::SmallestFreeId() const {
    for (int id = 0;; ++id) {
        bool taken = std::any_of(live_.begin(), live_.end(),
                                 [id](const LiveTouch& t) { return t.id == id; });
        if (!taken) return id;
    }
}

// Lifted and cancelled touches are skipped, so a platform key that comes down again before its end
// was reported starts a new touch instead of reviving the old one.
InputState::LiveTouch* InputState::FindLive(int64_t key) {
    for (LiveTouch& t : live_)
        if (t.key == key && !t.lifted && !t.cancelled) return &t;
    return nullptr;
}

void InputState::BeginFrame() {
    StartFrame();
    for (const InputEvent& e : queue_)
        Apply(e);
    queue_.clear();
    LatchButtons();
    TrackMouse();
    ReportTouches();
}

void InputState::StartFrame() {
    // Fingers whose end was reported last frame free their ids now.
    live_.erase(
        std::remove_if(live_.begin(), live_.end(), [](const LiveTouch& t) { return t.finished; }),
        live_.end());
    // Only the edges are cleared; raw stays, because a button held over many frames sends no event
    // to say so again.
    auto clearEdges = [](Button& b) { b.down = b.up = false; };
    clearEdges(mouse_);
    for (Button& b : keys_)
        clearEdges(b);
    for (Button& b : padButtons_)
        clearEdges(b);
}

void InputState::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    // Away from the foreground nothing reaches the game; the return resamples what counts.
    if (background_ && e.type != T::Foreground && e.type != T::PadConnected) return;
    switch (e.type) {
    case T::Background:
        background_ = true;
        // A finger already lifted is left alone and still reports its normal end; the others
        // become cancelled, as their up events would be dropped while away.
        for (LiveTouch& t : live_)
            if (!t.finished && !t.lifted) t.cancelled = true;
        break;
    case T::Foreground:
        // Without an earlier Background the event is ignored, so its held sets can't release
        // buttons that are really down.
        if (!background_) break;
        background_ = false;
        Resample(mouse_, e.mouseHeld);
        for (size_t i = 0; i < keys_.size(); ++i)
            Resample(keys_[i], e.keysHeld[i]);
        // Connection changes are applied even in the background, so padConnected_ is current here
        // and an absent pad counts as holding nothing.
        for (size_t i = 0; i < padButtons_.size(); ++i)
            Resample(padButtons_[i], padConnected_ && e.padHeld[i]);
        break;
    case T::TouchDown:
        if (LiveTouch* held = FindLive(e.finger)) {
            held->position = e.position; // a repeated down for a finger we hold: a move
        } else {
            LiveTouch fresh;
            fresh.key = e.finger;
            fresh.id = SmallestFreeId();
            fresh.position = e.position;
            live_.push_back(fresh);
        }
        break;
    case T::TouchMove:
        if (LiveTouch* t = FindLive(e.finger)) t->position = e.position;
        break;
    case T::TouchUp:
        if (LiveTouch* t = FindLive(e.finger)) {
            t->position = e.position;
            t->lifted = true;
        }
        break;
    case T::MouseMove:
        mousePos_ = e.position;
        mouseSeen_ = true;
        break;
    case T::MouseDown:
        mousePos_ = e.position;
        mouseSeen_ = true;
        Press(mouse_);
        break;
    case T::MouseUp:
        mousePos_ = e.position;
        mouseSeen_ = true;
        Release(mouse_);
        break;
    case T::KeyDown:
        // None is no key, and Count is one past the end of keys_, so indexing with it would leave
        // the array.
        if (e.key != KeyCode::None && e.key != KeyCode::Count)
            Press(keys_[static_cast<size_t>(e.key)]);
        break;
    case T::KeyUp:
        if (e.key != KeyCode::None && e.key != KeyCode::Count)
            Release(keys_[static_cast<size_t>(e.key)]);
        break;
    case T::PadButtonDown:
        if (e.button != PadButton::Count) Press(padButtons_[static_cast<size_t>(e.button)]);
        break;
    case T::PadButtonUp:
        if (e.button != PadButton::Count) Release(padButtons_[static_cast<size_t>(e.button)]);
        break;
    case T::PadStick:
        stick_ = glm::clamp(e.value, Vec2(-1.0f), Vec2(1.0f));
        break;
    case T::PadConnected:
        padConnected_ = e.connected;
        // A pad that goes away sends no releases, so held buttons are let go here and each gives
        // an up edge.
        if (!e.connected) {
            stick_ = Vec2(0.0f);
            for (Button& b : padButtons_)
                Release(b);
        }
        break;
    case T::Accelerometer:
        sensor_ = e.value3;
        break;
    }
}

// What the buttons hold is their state after this frame's events.
void InputState::LatchButtons() {
    for (Button* b : {&mouse_})
        b->held = b->raw;
    for (Button& b : keys_)
        b.held = b.raw;
    for (Button& b : padButtons_)
        b.held = b.raw;
}

void InputState::TrackMouse() {
    // Until the pointer has been seen once there is nothing to move from.
    mouseDelta_ = mouseTracked_ ? mousePos_ - lastMousePos_ : Vec2(0.0f);
    // Set after the delta is taken: a pointer first seen at x 300 gives 0 that frame, and a move
    // to 310 gives 10 in the next.
    mouseTracked_ = mouseSeen_;
    lastMousePos_ = mousePos_;
}

// Each live finger's record for this frame, in order of touch-down.
void InputState::ReportTouches() {
    touches_.clear();
    for (LiveTouch& t : live_) {
        Touch out;
        out.fingerId = t.id;
        out.position = t.position;
        if (t.cancelled) {
            // Set before the skip below, so that a touch the game never saw is erased next frame
            // as well.
            t.finished = true;
            if (!t.reported) continue; // came and went unseen while leaving
            out.phase = TouchPhase::Cancelled;
            out.deltaPosition = t.position - t.lastReported;
        } else if (!t.reported) {
            // A finger lifted before its first frame still begins here and ends next frame.
            out.phase = TouchPhase::Began;
            t.reported = true;
        } else if (t.lifted) {
            out.phase = TouchPhase::Ended;
            out.deltaPosition = t.position - t.lastReported;
            t.finished = true;
        } else {
            out.deltaPosition = t.position - t.lastReported;
            out.phase =
                out.deltaPosition != Vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        // Deltas run from one report to the next, so several moves within a frame add up to a
        // single delta.
        t.lastReported = t.position;
        touches_.push_back(out);
    }
}

Vec3 InputState::acceleration() const {
    if (hasSensor_) return sensor_;
    if (padConnected_) return Vec3(0.0f, stick_.y, 0.0f);
    return Vec3(0.0f);
}

} // namespace engine
