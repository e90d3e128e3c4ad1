/*
 * Sizes the UI camera, measures the visible and safe areas through it, and feeds input into one
 * touch router. Awake runs the sizing; from then on Update turns touches and the mouse into
 * UITouch records, each with a ray from the UI camera, and CheckTouch filters them by id before
 * the router sees them. The camera's size must be set before the safe area is converted, because
 * the conversion goes through that camera. The static reference behind current is shared by all
 * callers and is looked up again once it no longer resolves.
 */
#include "ui/UIManager.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <sstream>

using engine::Camera;
using engine::Input;
using engine::Rect;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

SKY_REFLECT(UIManager) {
    SKY_FIELD(uiCamera);
    SKY_FIELD(multitouch);
    SKY_FIELD(platformConfig);
    r.Validator([](const UIManager& m, std::vector<std::string>& problems) {
        const auto& range = m.platformConfig.range;
        if (range.min > range.max)
            problems.push_back("platformConfig.range: min " + std::to_string(range.min) +
                               " is above max " + std::to_string(range.max));
        if (m.platformConfig.maxWidth <= 0)
            problems.push_back("platformConfig.maxWidth must be above 0, is " +
                               std::to_string(m.platformConfig.maxWidth));
    });
}

engine::Ref<UIManager> UIManager::managerReference;

std::string UIManager::ScreenSize::ToString() const {
    std::ostringstream s;
    s << "[left:" << left << " bottom:" << bottom << " top: " << top << " right " << right << "]";
    return s.str();
}

UIManager* UIManager::current() {
    if (UIManager* m = managerReference.get()) return m;
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    // With no runtime the cached reference is cleared and the answer is null, so callers must be
    // ready for that.
    managerReference = rt ? rt->FindObjectOfType<UIManager>() : nullptr;
    return managerReference.get();
}

UIManager* UIManager::Create() {
    engine::GameObject* o = engine::GameObject::Create("UIManager");
    // Built inactive so the manager's start-up sizing sees its camera.
    o->SetActive(false);
    auto* cam = o->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = SIZE;
    cam->nearClipPlane = 0;
    cam->farClipPlane = 10;
    cam->clearFlags = engine::CameraClearFlags::Depth;
    cam->cullingMask = 1 << 8;
    auto* manager = o->AddComponent<UIManager>();
    manager->uiCamera = cam;
    if (Camera* main = Camera::main()) {
        o->transform().setPosition(main->transform().position());
        o->transform().SetParent(&main->transform());
        main->cullingMask ^= 0x300; // drop the UI (8) and invisible (9) layers
    }
    o->SetActive(true);
    return manager;
}

void UIManager::Awake() {
    ApplySizing();
}

void UIManager::ApplySizing() {
    Camera* cam = uiCamera.get();
    // Without a camera nothing is measured: both areas keep their values and onSafeAreaUpdated is
    // not raised from here.
    if (!cam) return;
    if (platformConfig.enable) {
        float w = static_cast<float>(engine::Screen::width());
        float h = static_cast<float>(engine::Screen::height());
        // With the default config a 2272 × 1280 screen gives h = 1136 / 1.775 = 640 and so a size
        // of 320. A 2048 × 1536 screen gives h = 852, whose half, 426, is cut to 384.
        if (w > static_cast<float>(platformConfig.maxWidth))
            h = static_cast<float>(platformConfig.maxWidth) / (w / h);
        // std::clamp requires a low bound no higher than the high one; the inner max keeps that
        // true when min is above max, and the size is then min.
        cam->orthographicSize =
            std::clamp(h * 0.5f, platformConfig.range.min,
                       std::max(platformConfig.range.min, platformConfig.range.max));
    }
    const float a = cam->aspect(), s = cam->orthographicSize;
    // The orthographic size is half the visible height: aspect 1.775 and size 320 give -568 to 568
    // across and -320 to 320 up. The values follow the struct's order of left, right, top, bottom.
    screenSize_ = ScreenSize{-a * s, a * s, s, -s};
    UpdateSaveScreen(engine::Screen::safeArea());
}

void UIManager::UpdateSaveScreen(Rect area) {
    // Stored before the camera check, so Update counts this area as handled even when there was no
    // camera to convert it.
    lastSafeArea = area;
    if (Camera* cam = uiCamera.get()) {
        Vec3 lo = cam->ScreenToWorldPoint(Vec3(area.x, area.y, 0));
        Vec3 hi = cam->ScreenToWorldPoint(Vec3(area.x + area.width, area.y + area.height, 0));
        safeScreenSize_ = ScreenSize{lo.x, hi.x, hi.y, lo.y};
    }
    onSafeAreaUpdated.Raise(this, safeScreenSize_);
}

engine::Ray UIManager::RayThrough(Vec2 screen) const {
    if (Camera* cam = uiCamera.get()) return cam->ScreenPointToRay(screen);
    return engine::Ray{Vec3(screen, 0), Vec3(0, 0, 1)};
}

void UIManager::Update() {
    const auto platform = engine::Application::platform();
    if (platform == engine::PlatformKind::iOS || platform == engine::PlatformKind::Android) {
        CheckTouches();
        Rect area = engine::Screen::safeArea();
        // The comparison keeps listeners of onSafeAreaUpdated from being called on every frame
        // while the area stays the same.
        if (!(area == lastSafeArea)) UpdateSaveScreen(area);
    } else {
        // A desktop reads the mouse as one touch, and the fingers of a touch screen as well:
        // the platform sends them apart (no mouse copies of fingers). Both number their first
        // touch 0, so a finger and the mouse used at the same moment share that touch.
        CheckTouches();
        CheckMouse();
    }
}

void UIManager::CheckTouches() {
    // Copied: a handler may feed the input state (tests do) while we walk it.
    const std::vector<engine::Touch> touches = Input::state().touches();
    for (const engine::Touch& t : touches)
        CheckTouch(UITouch(RayThrough(t.position), t));
}

void UIManager::CheckMouse() {
    const engine::InputState& in = Input::state();
    const Vec2 pos = in.mousePosition();
    const Vec2 delta(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"));
    auto route = [&](TouchPhase phase) {
        CheckTouch(UITouch(0, RayThrough(pos), phase, pos, delta));
    };
    if (in.mouseDown()) route(TouchPhase::Began);
    if (in.mouseHeld()) route(glm::length(delta) > 0 ? TouchPhase::Moved : TouchPhase::Stationary);
    if (in.mouseUp()) route(TouchPhase::Ended);
}

void UIManager::CheckTouch(const UITouch& touch) {
    if (touch.id < 0 || touch.id >= maxTouchs()) return;
    router_.Route(touch);
}
