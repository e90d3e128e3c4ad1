// The one place where the mission camera's behaviours reach the camera itself: its orthographic
// size and its replaceable projection, and the renderer's inverted-culling switch. The engine's
// camera takes part as it is; another kind (a test's) by implementing CameraBridge::Lens. The
// main camera is the first enabled one on an active object tagged "MainCamera".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CameraBridge {
public:
    CameraBridge() = delete;

    static constexpr const char* MAIN_TAG = "MainCamera";

    class Lens {
    public:
        virtual ~Lens() = default;
        // Half the visible height, world units.
        virtual float orthographicSize() const = 0;
        virtual engine::Mat4 projectionMatrix() const = 0;
        virtual void setProjectionMatrix(const engine::Mat4& m) = 0;
        // View and projection back to the camera's own, automatic ones.
        virtual void ResetMatrices() = 0;
    };

    // The camera's lens: an engine camera, or another kind that implements Lens. Use it at once;
    // don't keep it.
    static Lens* Of(engine::Component* camera);
    // The main camera's component, or none.
    static engine::Component* Main();

    // While on, the renderer exchanges front and back faces: a mirrored projection turns the
    // winding of every triangle around.
    static void SetInvertCulling(bool value);
    static bool invertCulling();
};
