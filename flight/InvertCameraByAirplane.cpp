#include "flight/InvertCameraByAirplane.h"

SKY_REFLECT(InvertCameraByAirplane) {
    r.Field("cameraInverter", &InvertCameraByAirplane::cameraInverter);
}

void InvertCameraByAirplane::OnUnitSet(AObject* plane) {
    CameraInverter* inverter = cameraInverter.get();
    if (plane && inverter) inverter->SetInvert(plane->forward().z < 0);
}
