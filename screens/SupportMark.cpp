/*
 * Follows the bomb launcher of whichever plane the support holds. OnAirplaneSet moves the
 * subscription from the old launcher to the new one, and the counts it reports make the mark join
 * or leave.
 */
#include "screens/SupportMark.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(SupportMark) {
    SKY_FIELD(playerSupport).Required("the home field the mark points at");
}

void SupportMark::SetVisibility(bool visible) {
    if (!visible) RestOver(position());
}

void SupportMark::Start() {
    FindController();
    if (PlayerSupport* s = playerSupport.get())
        s->onAirplaneSet.Subscribe(this, &SupportMark::OnAirplaneSet);
}

void SupportMark::OnAirplaneSet(Airplane* plane) {
    // This must come before the field is overwritten, or the former plane's launcher would go on
    // driving the mark.
    if (BombLauncher* old = bombLauncher.get())
        old->onAmmoCountUpdated.Unsubscribe(this, &SupportMark::OnAmmoCountUpdated);
    bombLauncher = plane ? plane->bombLauncher.get() : nullptr;
    if (BombLauncher* l = bombLauncher.get())
        l->onAmmoCountUpdated.Subscribe(this, &SupportMark::OnAmmoCountUpdated);
}

void SupportMark::OnAmmoCountUpdated(BombLauncher&, int count) {
    if (count == 0) {
        // The arrow tells whether the mark has joined: counts of 0, 0, 4, 3 join at the first 0
        // and leave at the 4.
        if (!arrow.get()) Join();
    } else if (arrow.get()) {
        Leave();
    }
}
