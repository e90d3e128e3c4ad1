// A headless UI scene for the toolkit's tests: a 1136 × 640 screen, an orthographic UI camera
// at the origin (size 320, so one UI unit is one pixel and pixel (568, 320) is world (0, 0)),
// a manager, and helpers that make objects and feed synthetic touches and mouse events.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/RuntimeFixture.h"
#include "ui/UIEventListener.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uitest {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

// A listener with a rectangle, an order and a fixed answer; it logs what it is given.
class ProbeListener : public engine::Behaviour, public UIEventListener {
    SKY_COMPONENT(ProbeListener, engine::Behaviour)
    int probeOrder = 0;
    Vec2 center{0, 0}, size{100, 100};
    bool answer = true;
    std::vector<std::string>* log = nullptr;

    int order() const override { return probeOrder; }
    bool Contains(const engine::Ray& ray) override {
        return ray.origin.x >= center.x - size.x / 2 && ray.origin.x < center.x + size.x / 2 &&
               ray.origin.y >= center.y - size.y / 2 && ray.origin.y < center.y + size.y / 2;
    }
    bool SetEvent(const UITouch& touch) override {
        static const char* names[] = {"began", "moved", "stationary", "ended", "cancelled"};
        if (log)
            log->push_back(gameObject().name() + "." + names[static_cast<int>(touch.phase)] + "#" +
                           std::to_string(touch.id));
        return answer;
    }
};

class UITestScene : public RuntimeFixture {
protected:
    void SetUp() override {
        frameLength = 1.0 / 60;
        engine::Screen::Configure(1136, 640, 96);
        manager = MakeManager();
    }

    UIManager* MakeManager(bool multitouch = false) {
        engine::GameObject* o = rt.CreateObject("UIManager");
        o->SetActive(false);
        auto* cam = o->AddComponent<engine::Camera>();
        cam->orthographicSize = 320;
        cam->nearClipPlane = 0;
        cam->farClipPlane = 10;
        auto* m = o->AddComponent<UIManager>();
        m->uiCamera = cam;
        m->multitouch = multitouch;
        o->SetActive(true);
        return m;
    }

    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr,
                             Vec3 localPosition = Vec3(0)) {
        engine::GameObject* o = rt.CreateObject(name);
        o->setLayer(8);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        o->transform().setLocalPosition(localPosition);
        return o;
    }

    ProbeListener* Probe(const std::string& name, int order, Vec2 center, Vec2 size,
                         bool answer = true) {
        engine::GameObject* o = Make(name, &manager->gameObject());
        auto* p = o->AddComponent<ProbeListener>();
        p->probeOrder = order;
        p->center = center;
        p->size = size;
        p->answer = answer;
        p->log = &log;
        manager->AddListener(p);
        return p;
    }

    // A touch at a world point (UI units; the camera sits at the origin).
    static UITouch At(int id, TouchPhase phase, Vec2 world) {
        engine::Ray ray{Vec3(world, 0), Vec3(0, 0, 1)};
        return UITouch(id, ray, phase, world + Vec2(568, 320), Vec2(0));
    }
    void Route(int id, TouchPhase phase, Vec2 world) { manager->CheckTouch(At(id, phase, world)); }

    // Mouse events for the next frame, in world UI units.
    void MouseTo(Vec2 world) { Push(engine::InputEvent::Type::MouseMove, world); }
    void MouseDown(Vec2 world) { Push(engine::InputEvent::Type::MouseDown, world); }
    void MouseUp(Vec2 world) { Push(engine::InputEvent::Type::MouseUp, world); }
    void Push(engine::InputEvent::Type type, Vec2 world) {
        engine::InputEvent e;
        e.type = type;
        e.position = world + Vec2(568, 320);
        engine::Input::state().Push(e);
    }
    void Key(engine::KeyCode key, bool down) {
        engine::InputEvent e;
        e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
        e.key = key;
        engine::Input::state().Push(e);
    }
    void Pad(engine::PadButton button, bool down) {
        engine::InputEvent e;
        e.type =
            down ? engine::InputEvent::Type::PadButtonDown : engine::InputEvent::Type::PadButtonUp;
        e.button = button;
        engine::Input::state().Push(e);
    }
    std::vector<std::string> Take() {
        auto out = log;
        log.clear();
        return out;
    }

    UIManager* manager = nullptr;
    std::vector<std::string> log;
};

} // namespace uitest
