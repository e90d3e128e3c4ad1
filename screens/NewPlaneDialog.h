// The offer of a plane the player's medals now buy: its picture and name, "select" (fly it from
// now on) and "cancel". Closing raises onClosed with the choice; the dialog does not hide itself,
// the caller shows what comes next. The back key cancels.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "screens/FullScreenController.h"
#include "text/UIText.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

#include <string>
#include <vector>

class NewPlaneDialog : public FullScreenController {
    SKY_COMPONENT(NewPlaneDialog, FullScreenController)

public:
    static constexpr const char* TAG = "NewPlaneDialog";
    static constexpr const char* STATE = "NewPlaneDialog";

    engine::Event<NewPlaneDialog&, bool> onClosed; // the dialog, selected
    engine::Ref<UIText> title;
    engine::Ref<UIButton> selectButton;
    engine::Ref<UIButton> cancelButton;
    engine::Ref<UIView> picture;
    std::vector<std::string> paths; // a picture (texture resource) per plane index
    std::vector<std::string> names; // a name per plane index

    // The scene's dialog showing plane `planeType`, or none when the scene has no dialog.
    static NewPlaneDialog* Show(int planeType);

    // Entries missing for `index` leave the picture or the title as they were.
    void LoadPicture(int index);
    void Show();
    void Close(bool selected);

    void OnBackKey() override { Close(false); }
    void Start() override;

private:
    void OnSelect(UIButton*) { Close(true); }
    void OnCancel(UIButton*) { Close(false); }
};
