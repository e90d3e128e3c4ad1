/*
 * Moves the anchor to the selected plane model. SetModel picks the target and either jumps there
 * or sets animate, and Update then glides one step per frame until the anchor is near enough.
 * velocity carries the speed from frame to frame, and a new animated choice during a glide keeps
 * it, so the motion runs on without a stop.
 */
#include "screens/PlaneModel.h"

#include "core/Utils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(PlaneModel) {
    SKY_FIELD(models).Required("the hangar's plane models, one per plane of the list");
    SKY_FIELD(smoothTime);
    r.Validator([](const PlaneModel& m, std::vector<std::string>& problems) {
        // Written as a negated test so that NaN is refused as well as zero and negatives.
        if (!(m.smoothTime > 0)) problems.push_back("smoothTime: must be above 0 seconds");
    });
}

engine::Transform* PlaneModel::activeModel() const {
    if (selectedModel < 0 || selectedModel >= modelCount()) return nullptr;
    return models[static_cast<size_t>(selectedModel)].get();
}

void PlaneModel::SetModel(int modelIndex, bool animateTo) {
    if (engine::Transform* model = activeModel())
        model->setLocalRotation(engine::math::Identity()); // undo the player's spin
    selectedModel = modelIndex;
    animate = animateTo;
    // The jump below raises no onPlaneSwitched; it clears the speed so that the next glide starts
    // from rest.
    if (animateTo) return;
    velocity = engine::Vec3(0);
    if (engine::Transform* model = activeModel()) setPosition(model->position());
}

void PlaneModel::Update() {
    if (!animate) return;
    engine::Transform* model = activeModel();
    if (!model) return;
    // Read again every frame, so a model that moves is followed.
    const engine::Vec3 target = model->position();
    setPosition(engine::math::SmoothDamp(position(), target, velocity, smoothTime,
                                         engine::Time::deltaTime()));
    if (Utils::IsDistanceLow(position(), target, MIN_DISTANCE)) {
        onPlaneSwitched.Raise(*this);
        animate = false;
    }
}
