#include "core/QualityConfigure.h"

#include "engine/core/Application.h"

SKY_REFLECT(QualityConfigure) {
    r.Field("targetFrameRate", &QualityConfigure::targetFrameRate);
    r.Field("qualityLevel", &QualityConfigure::qualityLevel);
}

void QualityConfigure::Awake() {
    engine::Application::setTargetFrameRate(targetFrameRate);
    engine::Application::SetQualityLevel(qualityLevel, /*applyExpensiveChanges=*/true);
}
