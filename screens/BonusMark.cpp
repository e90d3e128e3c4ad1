/*
 * Ties a mark to one bonus: it joins at start and leaves when that bonus reports its removal.
 */
#include "screens/BonusMark.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(BonusMark) {
    SKY_FIELD(bonus).Required("the bonus the mark points at");
}

void BonusMark::SetVisibility(bool visible) {
    if (!visible) RestOver(position());
}

void BonusMark::Start() {
    JoinAtStart();
    if (Bonus* b = bonus.get()) b->onRemoved.Subscribe(this, &BonusMark::OnBonusRemoved);
}

void BonusMark::OnBonusRemoved(Bonus&) {
    // Leaves only if it has a controller to leave.
    if (markController.get()) Leave();
}
