#include "combat/Fraction.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <algorithm>

SKY_REFLECT(Fraction) {
    SKY_FIELD(enemy);
}

Fraction* Fraction::Find() {
    return FirstInScene([](const Fraction&) { return true; });
}

Fraction* Fraction::Find(const std::string& tag) {
    return FirstInScene([&](const Fraction& side) { return side.gameObject().tag() == tag; });
}

const std::vector<engine::Ref<Target>>& Fraction::enemies() const {
    static const std::vector<engine::Ref<Target>> none;
    Fraction* side = enemy.get();
    return side ? side->units_ : none;
}

void Fraction::AddUnit(Target& unit) {
    unit.onDestroyed.Subscribe(this, &Fraction::OnUnitDestroyed);
    units_.push_back(engine::Ref<Target>(&unit));
    index_.Invalidate();
    limit_ += unit.limit;
}

// Only a member is taken off: `limit` stays the sum over the listed members even when a
// target that never joined (or already left) is removed.
void Fraction::RemoveUnit(Target& unit) {
    auto it = std::find_if(units_.begin(), units_.end(),
                           [&](const engine::Ref<Target>& t) { return t.get() == &unit; });
    if (it == units_.end()) return;
    unit.onDestroyed.Unsubscribe(this, &Fraction::OnUnitDestroyed);
    units_.erase(it);
    index_.Invalidate();
    limit_ -= unit.limit;
}

void Fraction::OnUnitDestroyed(Target& unit) {
    RemoveUnit(unit);
}
