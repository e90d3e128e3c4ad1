/*
 * Sweeps the units of one side at intervals and takes out those that have come close, counting
 * them. The side is resolved from the tag once, in Start; without it the sweep does nothing.
 */
#include "missions/UnitBox.h"

#include "combat/Unit.h"
#include "engine/core/FieldCodecs.h"

#include <glm/geometric.hpp>

SKY_REFLECT(UnitBox) {
    SKY_FIELD(range);
    r.Validator([](const UnitBox& b, std::vector<std::string>& problems) {
        if (b.tag().empty())
            problems.push_back("its object needs a side tag (Friend or Foe), or no unit ever "
                               "arrives");
        // Written as a negation so that NaN is reported too.
        if (!(b.range > 0)) problems.push_back("range: must be above 0");
    });
}

void UnitBox::Start() {
    fraction_ = Fraction::Find(tag());
}

void UnitBox::FixedUpdate() {
    Fraction* side = fraction_.get();
    if (!GetTick(20) || !side) return;
    // A copy: each removal takes the unit off the list.
    const std::vector<engine::Ref<Target>> units = side->units();
    for (const auto& ref : units) {
        auto* unit = dynamic_cast<Unit*>(ref.get());
        if (!unit || !unit->isAlive()) continue;
        // The limit is exclusive: with a range of 1, a unit at 0.9 arrives and one at exactly 1
        // stays.
        if (glm::distance(unit->position(), position()) >= range) continue;
        side->RemoveUnit(*unit);
        unit->Remove();
        ++arrived_;
    }
}
