/*
 * Finds the scene's dialog by tag, fills in its texts and opens or closes its view.
 */
#include "screens/InfoDialog.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

SKY_REFLECT(InfoDialog) {
    SKY_FIELD(titleText);
    SKY_FIELD(dialogText);
    SKY_FIELD(closeButton);
}

InfoDialog* InfoDialog::Show(const std::string& title, const std::string& text) {
    // Without a running engine the result is null, as it is without a dialog.
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    engine::GameObject* o = rt ? rt->FindWithTag(TAG) : nullptr;
    InfoDialog* dialog = o ? o->GetComponent<InfoDialog>() : nullptr;
    if (!dialog) return nullptr;
    if (UIText* t = dialog->titleText.get()) t->setText(title);
    if (UIText* t = dialog->dialogText.get()) t->setText(text);
    dialog->Show();
    return dialog;
}

// Does nothing to a dialog already on screen; its new texts are already set.
void InfoDialog::Show() {
    // Its own view, with the appear steps, so the back key that opened it does not close it.
    if (!show()) Appear(rootControler.get());
}

void InfoDialog::Close() {
    onClosed.Raise(*this);
    // Checked after the event, because a listener may already have hidden the dialog.
    if (show()) Disappear();
}

void InfoDialog::Start() {
    if (UIButton* b = closeButton.get()) b->onClicked.Subscribe(this, &InfoDialog::OnCloseClicked);
}
