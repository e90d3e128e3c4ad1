/*
 * Applies the frame rate and the quality level on Awake, including the quality changes flagged to
 * the engine as expensive.
 */
#include "core/QualityConfigure.h"

#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(QualityConfigure) {
    SKY_FIELD(targetFrameRate);
    SKY_FIELD(qualityLevel);
}

void QualityConfigure::Awake() {
    engine::Application::setTargetFrameRate(targetFrameRate);
    engine::Application::SetQualityLevel(qualityLevel, /*applyExpensiveChanges=*/true);
}
