// A screen that answers the device's back key (Escape, a game controller's Back): it arms on a
// press seen while the screen is shown and acts on the release, so a press made before the screen
// came up (the one that opened it, say) never closes it. The frame in which the screen appears
// does not count either: a press and release within that one frame belong to what opened it.
//
//   frame   shown   back key     isFocused   OnBackKey
//   k       no      down         false       -
//   k+1     yes     up           false       -
//   m       yes     down         true        -
//   m+1     yes     up           false       called
#pragma once

#include "ui/UIBackKey.h"
#include "ui/UIController.h"

#include <cstdint>

class FullScreenController : public UIController {
    SKY_COMPONENT(FullScreenController, UIController)

public:
    // True while the back key is held after a press seen while the screen was shown.
    bool isFocused = false;

    // What the back key does here; nothing by default.
    virtual void OnBackKey() {}

    // Overrides call these first.
    void ViewDidAppear() override;
    void Update() override;

private:
    UIBackKey backKey_;
    uint64_t appearedFrame_ = UINT64_MAX;
};
