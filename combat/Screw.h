// A propeller (or any blade) that damages every hittable object of another side entering its
// volume. It has no flight and lives as long as its carrier: it never leaves by itself.
#pragma once

#include "combat/Mount.h"

class Screw : public Mount {
    SKY_COMPONENT(Screw, Mount)

public:
    void OnTriggerEnter(engine::Collider& other) override;
};
