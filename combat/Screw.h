// A propeller (or any blade) that damages every hittable object of another side entering its
// volume. It has no flight and lives as long as its carrier: it never leaves by itself.
#pragma once

#include "combat/Mount.h"

class Screw : public Mount {
    SKY_COMPONENT(Screw, Mount)

protected:
    // Only hittables of another side: it has no flight to end.
    bool Triggers(const engine::Collider& other) const override;
    void OnContact(engine::Collider& other) override;
};
