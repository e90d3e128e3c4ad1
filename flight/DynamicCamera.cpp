#include "flight/DynamicCamera.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(DynamicCamera) {
    SKY_FIELD(cameraBorder);
    SKY_FIELD(target);
}

void DynamicCamera::Init(engine::Vec3 point) {
    // A mission's border comes with its map, loaded after the camera: found by its tag then.
    if (!cameraBorder.get()) cameraBorder = CameraBorder::Find();
    if (CameraBorder* border = cameraBorder.get()) border->Init();
    SetPosition(point);
}

void DynamicCamera::SetPosition(engine::Vec3 point) {
    if (CameraBorder* border = cameraBorder.get()) point = border->CheckPosition(point);
    setPosition(point);
}

void DynamicCamera::LateUpdate() {
    AObject* followed = target.get();
    CameraBorder* border = cameraBorder.get();
    if (!followed || !border) return;
    engine::Vec3 own = position();
    setPosition(border->CheckPosition({own.x, own.y, followed->position().z}));
}
