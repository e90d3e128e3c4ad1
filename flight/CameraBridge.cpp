#include "flight/CameraBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {
bool g_invertCulling = false;
}

engine::Component* CameraBridge::Main() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    for (engine::GameObject* o : rt->FindAllWithTag(MAIN_TAG))
        for (auto& c : o->components()) {
            auto* b = dynamic_cast<engine::Behaviour*>(c.get());
            if (Of(c.get()) && (!b || b->enabled())) return c.get();
        }
    return nullptr;
}

void CameraBridge::SetInvertCulling(bool value) {
    g_invertCulling = value;
}

bool CameraBridge::invertCulling() {
    return g_invertCulling;
}
