/*
 * Supplies the page controller with achievement buttons and keeps the medal header current. The
 * page controller asks for a count and then has elements filled by index, and its click and page
 * events come back to this screen. Both paths look achievements up through At, so a button and its
 * dialog agree on the entry.
 */
#include "screens/AchievementsScreen.h"

#include "engine/core/FieldCodecs.h"
#include "screens/InfoDialog.h"
#include "screens/UIAchievementButtonView.h"
#include "ui/UIButton.h"

SKY_REFLECT(AchievementsScreen) {
    SKY_FIELD(pageController).Required("the pages of achievement buttons");
    SKY_FIELD(medalsInfo);
}

AchievementsController* AchievementsScreen::controller() {
    // The page controller may ask for entries before this screen's first frame.
    if (!achievementsController.get()) achievementsController = AchievementsController::Find();
    return achievementsController.get();
}

// Null stands for no controller, an index outside the list or an empty reference; callers treat
// all three as no achievement.
Achievement* AchievementsScreen::At(int index) {
    const AchievementsController* c = controller();
    if (!c || index < 0 || index >= static_cast<int>(c->achievements.size())) return nullptr;
    return c->achievements[static_cast<size_t>(index)].get();
}

void AchievementsScreen::Start() {
    // Called for its side effect of finding and caching the controller.
    controller();
    if (PageController* pc = pageController.get()) {
        pc->onElementClicked.Subscribe(this, &AchievementsScreen::OnElementClicked);
        pc->onPageSet.Subscribe(this, &AchievementsScreen::OnPageSet);
    }
    UpdateHeader();
}

// Drops both subscriptions made in Start, so the page controller doesn't call a screen that is
// gone.
void AchievementsScreen::OnDestroy() {
    if (PageController* pc = pageController.get()) {
        pc->onElementClicked.Unsubscribe(this, &AchievementsScreen::OnElementClicked);
        pc->onPageSet.Unsubscribe(this, &AchievementsScreen::OnPageSet);
    }
}

void AchievementsScreen::UpdateHeader() {
    MedalsInfo* m = medalsInfo.get();
    if (!m) return;
    const AchievementsController* c = controller();
    m->SetCount(c ? c->GetMedalCount() : 0, c ? c->GetMaxMedalCount() : 0);
}

// This is the controller's medal maximum, not the list's size; should it be larger, At returns
// null for the surplus and those buttons are disabled.
int AchievementsScreen::GetElementCount() {
    const AchievementsController* c = controller();
    return c ? c->GetMaxMedalCount() : 0;
}

void AchievementsScreen::SetElementWithIndex(UIElement* element, int index) {
    auto* button = dynamic_cast<UIButton*>(element);
    if (!button) return;
    const Achievement* a = At(index);
    if (a) button->setShow(true);
    // Set on both paths, since a button disabled for an empty slot must work again when given an
    // achievement.
    button->setDisable(a == nullptr);
    if (!a) return; // the view hides its picture and texts
    auto* view = dynamic_cast<UIAchievementButtonView*>(button->view.get());
    if (!view) return;
    view->setDescription(a->description);
    const float p = a->progress();
    // The comparison is exact: 0.99 still shows progress, and only 1 switches to the title and
    // icon.
    if (p != 1)
        view->SetProgress(p);
    else
        view->SetComplete(a->title, a->icon);
}

void AchievementsScreen::OnElementClicked(PageController*, int index) {
    if (const Achievement* a = At(index)) InfoDialog::Show(a->title, a->description);
}

void AchievementsScreen::Show() {
    // Achievements may have been completed since the header was last filled, so it is counted
    // again before the pages open.
    UpdateHeader();
    if (PageController* pc = pageController.get()) pc->Show();
}
