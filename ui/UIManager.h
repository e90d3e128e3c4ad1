// The root of the game's screen-space UI in a scene: owns the UI camera, works out how large
// the visible UI area is (full screen and safe area, in UI units), turns the platform's touches
// (phones; on a desktop, a touch screen's fingers and the mouse as touch 0) into UITouch
// records once per frame and routes each to the first registered listener that claims it. A
// listener that accepts a touch captures it until the touch ends, wherever the finger goes.
//
// UI units: one unit is one pixel of a 1136 × 640 reference screen; larger and smaller screens
// are scaled so the visible height stays between 640 and 768 units (platformConfig).
//
// Mouse emulation within one frame, in this order:
//   went down          -> began
//   held               -> moved (movement this frame > 0) or stationary
//   went up            -> ended
// So a press frame gives began then moved/stationary, and a press and release within one
// frame gives began then ended.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "ui/UIEventSource.h"
#include "ui/UITouchRouter.h"

#include <string>

class UIManager : public engine::Behaviour, public UIEventSource {
    SKY_COMPONENT(UIManager, engine::Behaviour)

    static constexpr int TOUCHES = UITouchRouter::TOUCHES;
    // Orthographic size of a UI camera made by Create.
    static constexpr float SIZE = 320.0f;

    // A visible area in UI units.
    struct ScreenSize {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool operator==(const ScreenSize&) const = default;
        // "[left:{0} bottom:{1} top: {2} right {3}]"
        std::string ToString() const;
    };

    // Bounds of the orthographic size (the same {min, max} shape as a tuning interval).
    struct SizeRange {
        float min = 320, max = 384;
        static void Reflect(engine::StructReflector<SizeRange>& r) {
            SKY_FIELD(min);
            SKY_FIELD(max);
        }
    };

    // The sizing rule applied at start-up.
    struct PlatformConfig {
        bool enable = true;
        SizeRange range;
        // The widest screen, in pixels, that is taken at its own height; a wider one is sized
        // as if it were this wide at its aspect.
        int maxWidth = 1136;
        static void Reflect(engine::StructReflector<PlatformConfig>& r) {
            SKY_FIELD(enable);
            SKY_FIELD(range);
            SKY_FIELD(maxWidth);
        }
    };

    // Raised with the manager and the new safeScreenSize whenever the safe area is converted.
    engine::Event<UIManager*, ScreenSize> onSafeAreaUpdated;

    engine::Ref<engine::Camera> uiCamera;
    // false: only touch id 0 is routed; true: ids 0..4.
    bool multitouch = false;
    PlatformConfig platformConfig;
    engine::Rect lastSafeArea;

    // The scene's manager: the cached one, or (when none is cached or it is gone) the first
    // found in the scene, cached again. None when the scene has no manager.
    static UIManager* current();
    // A new object "UIManager" with an orthographic UI camera (size SIZE, near 0, far 10, depth
    // clear, layer 8 only), a child of the main camera at its position; layers 8 and 9 are
    // flipped out of the main camera's mask.
    static UIManager* Create();

    // The full visible area, relative to the UI camera's position.
    const ScreenSize& screenSize() const { return screenSize_; }
    // The safe area in world coordinates of the UI camera.
    const ScreenSize& safeScreenSize() const { return safeScreenSize_; }
    int maxTouchs() const { return multitouch ? TOUCHES : 1; }

    void AddListener(UIEventListener* listener) override { router_.AddListener(listener); }
    void RemoveListener(UIEventListener* listener) override { router_.RemoveListener(listener); }
    const UITouchRouter& router() const { return router_; }

    // Start-up sizing: the camera's size from platformConfig, screenSize from the camera, and
    // the current safe area.
    void ApplySizing();
    // Converts a pixel rectangle (bottom-left origin) to safeScreenSize and raises
    // onSafeAreaUpdated.
    void UpdateSaveScreen(engine::Rect area);
    // Per-frame steps; Update runs them as the platform asks.
    void CheckTouches();
    void CheckMouse();
    // Routes one touch at the manager's level (ids at or above maxTouchs are dropped).
    void CheckTouch(const UITouch& touch);
    // The UI camera's ray through a screen pixel; straight along +z from (x, y) without a
    // camera.
    engine::Ray RayThrough(engine::Vec2 screen) const;

    void Awake() override;
    void Update() override;

private:
    static engine::Ref<UIManager> managerReference;
    UITouchRouter router_;
    ScreenSize screenSize_;
    ScreenSize safeScreenSize_;
};
