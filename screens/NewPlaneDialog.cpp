/*
 * Offers a plane to the player: the static Show finds the scene's dialog by its tag, fills in
 * picture and name, then switches the screen state to it. Both buttons and the back key end in
 * Close, which does no more than raise onClosed with the choice, so acting on that choice is left
 * to the subscribers.
 */
#include "screens/NewPlaneDialog.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture.h"
#include "screens/ScreenStates.h"

SKY_REFLECT(NewPlaneDialog) {
    SKY_FIELD(title);
    SKY_FIELD(selectButton).Required("the player takes the plane with it");
    SKY_FIELD(cancelButton);
    SKY_FIELD(picture);
    SKY_FIELD(paths);
    SKY_FIELD(names);
}

// Null without a runtime, a tagged object or the component on it, so check the result before
// subscribing to onClosed.
NewPlaneDialog* NewPlaneDialog::Show(int planeType) {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    engine::GameObject* o = rt ? rt->FindWithTag(TAG) : nullptr;
    NewPlaneDialog* dialog = o ? o->GetComponent<NewPlaneDialog>() : nullptr;
    if (!dialog) return nullptr;
    dialog->LoadPicture(planeType);
    dialog->Show();
    return dialog;
}

void NewPlaneDialog::LoadPicture(int index) {
    if (index < 0) return; // no plane has a negative index: nothing to show for it
    const auto i = static_cast<size_t>(index);
    // The lists are checked apart: with 3 paths and 2 names, index 2 changes the picture and keeps
    // the old title.
    if (i < paths.size())
        if (UIView* p = picture.get())
            if (auto texture = engine::Resources::LoadAsset<engine::Texture>(paths[i]))
                p->setTexture(texture);
    if (i < names.size())
        if (UIText* t = title.get()) t->setText(names[i]);
}

void NewPlaneDialog::Show() {
    ScreenStates::Show(*this, STATE);
}

void NewPlaneDialog::Close(bool selected) {
    onClosed.Raise(*this, selected);
}

void NewPlaneDialog::Start() {
    if (UIButton* b = selectButton.get()) b->onClicked.Subscribe(this, &NewPlaneDialog::OnSelect);
    if (UIButton* b = cancelButton.get()) b->onClicked.Subscribe(this, &NewPlaneDialog::OnCancel);
}
