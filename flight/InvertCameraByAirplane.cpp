/*
 * Sets the inverter from the sign of the plane's forward z; exactly 0 counts as unmirrored.
 */
#include "flight/InvertCameraByAirplane.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(InvertCameraByAirplane) {
    SKY_FIELD(cameraInverter);
}

void InvertCameraByAirplane::OnUnitSet(AObject* plane) {
    CameraInverter* inverter = cameraInverter.get();
    if (plane && inverter) inverter->SetInvert(plane->forward().z < 0);
}
