/*
 * Shows a text at once if the dialog is free and queues it otherwise; each onHidden event then
 * releases one waiting text.
 */
#include "screens/AchievementDialogController.h"

#include "engine/core/FieldCodecs.h"
#include "screens/AchievementDialog.h"

SKY_REFLECT(AchievementDialogController) {
    SKY_FIELD(achievementDialog).Required("the pop-up the queue shows");
}

void AchievementDialogController::ShowDialog(const std::string& text) {
    AchievementDialog* dialog = achievementDialog.get();
    if (!dialog) return;
    if (dialog->show()) {
        queue.push_back(text);
        return;
    }
    dialog->setText(text);
    dialog->Show();
}

void AchievementDialogController::Start() {
    if (AchievementDialog* d = achievementDialog.get())
        d->onHidden.Subscribe(this, &AchievementDialogController::OnHidden);
}

void AchievementDialogController::OnHidden(AchievementDialog& dialog) {
    if (queue.empty()) return;
    // Copied, because pop_front destroys the string.
    const std::string next = queue.front();
    queue.pop_front();
    dialog.setText(next);
    // Hide clears the shown state before raising onHidden, so showing again from inside the event
    // is not undone.
    dialog.Show();
}
