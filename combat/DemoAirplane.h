// A decorative plane of the menus carrying a caption; gives itself back to the pool after
// `lifeTime` seconds of physics steps.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

#include <string>

class DemoAirplane : public AObject {
    SKY_COMPONENT(DemoAirplane, AObject)

public:
    float lifeTime = 0; // seconds
    float timer = 0;    // seconds left

    // The caption. Kept here until the label's text component exists to show it.
    void setTitle(const std::string& value) { title_ = value; }
    const std::string& title() const { return title_; }

    // Called on a template: an instance from the pool at the pose, activated.
    DemoAirplane* Instantiate(engine::Vec3 position, engine::Quat rotation);
    void Remove();

    void OnEnable() override;
    void FixedUpdate() override;

private:
    std::string title_;
};
