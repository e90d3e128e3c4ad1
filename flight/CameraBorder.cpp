#include "flight/CameraBorder.h"

#include "core/Utils.h"
#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "flight/CameraBridge.h"

#include <algorithm>
#include <cmath>

SKY_REFLECT(CameraBorder) {
    SKY_FIELD(size);
    SKY_FIELD(widthBorder);
    SKY_FIELD(heightBorder);
    r.Validator([](const CameraBorder& b, std::vector<std::string>& problems) {
        if (!(b.size.x >= 0) || !(b.size.y >= 0) || !std::isfinite(b.size.x) ||
            !std::isfinite(b.size.y))
            problems.push_back("size: width and height must be finite and 0 or above");
    });
}

CameraBorder* CameraBorder::Find() {
    engine::GameObject* o = engine::Runtime::Current().FindWithTag(TAG);
    return o ? o->GetComponent<CameraBorder>() : nullptr;
}

void CameraBorder::Init() {
    CameraBridge::Lens* lens = CameraBridge::Of(CameraBridge::Main());
    if (!lens) return;
    float aspect = static_cast<float>(engine::Screen::width()) /
                   static_cast<float>(std::max(engine::Screen::height(), 1));
    Init(lens->orthographicSize(), aspect);
}

void CameraBorder::Init(float halfHeight, float aspect) {
    heightBorder = Utils::ClampLowFirst(size.y / 2 - halfHeight, 0, size.y / 2);
    widthBorder = Utils::ClampLowFirst(size.x / 2 - halfHeight * aspect, 0, size.x / 2);
}

engine::Vec3 CameraBorder::CheckPosition(engine::Vec3 point) const {
    engine::Vec3 c = position();
    return Utils::ClampToRect(point, c.y - heightBorder, c.y + heightBorder, c.z - widthBorder,
                              c.z + widthBorder);
}
