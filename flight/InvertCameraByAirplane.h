// Mirrors the camera to match the player's plane at each spawn: mirrored when it faces -z. With
// no plane (after its destruction) the camera keeps its last state.
#pragma once

#include "engine/core/Ref.h"
#include "flight/CameraInverter.h"
#include "flight/PlayerListener.h"

class InvertCameraByAirplane : public PlayerListener {
    SKY_COMPONENT(InvertCameraByAirplane, PlayerListener)

public:
    engine::Ref<CameraInverter> cameraInverter;

    void OnUnitSet(AObject* plane) override;
};
