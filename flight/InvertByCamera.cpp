/*
 * Looks up the main camera's inverter once, in Start, then picks one of two scales from its state.
 */
#include "flight/InvertByCamera.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "flight/CameraBridge.h"
#include "flight/CameraInverter.h"

SKY_REFLECT(InvertByCamera) {
    SKY_FIELD(invertScale);
    SKY_FIELD(normalScale);
}

void InvertByCamera::Start() {
    if (engine::Component* camera = CameraBridge::Main())
        cameraInverter = camera->GetComponent<CameraInverter>();
    Apply();
}

void InvertByCamera::Apply() {
    CameraInverter* inverter = cameraInverter.get();
    // With no camera or inverter found, the normal scale applies.
    setLocalScale(inverter && inverter->inverted() ? invertScale : normalScale);
}
