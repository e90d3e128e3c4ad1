#include "screens/AchievementDialog.h"

#include "achievements/AchievementsController.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "screens/AchievementDialogController.h"

SKY_REFLECT(AchievementDialog) {
    SKY_FIELD(label);
    SKY_FIELD(timer);
    SKY_FIELD(animationClip);
    SKY_FIELD(autoRemoveTime);
}

void AchievementDialog::Show(const std::string& text) {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    engine::GameObject* o = rt ? rt->FindWithTag(TAG) : nullptr;
    if (!o) return;
    if (auto* queue = o->GetComponent<AchievementDialogController>()) {
        queue->ShowDialog(text);
        return;
    }
    if (auto* dialog = o->GetComponent<AchievementDialog>()) {
        dialog->setText(text);
        dialog->Show();
    }
}

void AchievementDialog::setText(const std::string& value) {
    if (UIText* l = label.get()) l->setText(value);
}

void AchievementDialog::Show() {
    setShow(true);
    if (Timer* t = timer.get()) t->SetTime(autoRemoveTime);
    if (UIAnimationClip* a = animationClip.get()) a->Play();
}

void AchievementDialog::Hide() {
    if (UIAnimationClip* a = animationClip.get()) a->Stop();
    setShow(false);
    onHidden.Raise(*this);
}

void AchievementDialog::Start() {
    if (!timer.get()) timer = Timer::Create();
    if (Timer* t = timer.get()) t->onTimeUp.Subscribe(this, &AchievementDialog::OnTimeUp);
}

void AchievementDialog::OnTimeUp(Timer*) {
    Hide();
}

namespace {
// The achievements sit below the screens: a completed one asks for its pop-up through the
// controller's event, and this shows it (the event holds no dynamic state before it is first
// used, so subscribing while the program starts is safe).
void ShowPopUp(const std::string& text) {
    AchievementDialog::Show(text);
}
const bool registeredPopUp = (AchievementsController::onShowDialog.Subscribe(
                                  nullptr, reinterpret_cast<uintptr_t>(&ShowPopUp), ShowPopUp),
                              true);
} // namespace
