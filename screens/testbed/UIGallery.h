// The UIGallery test scene's screen: every control of the toolkit on one page, wired to a
// status line that says what was last touched. It serves the page controller's entries
// ("Entry 1" … "Entry 13"), flips the panels of the states controller, lights a toggle, and
// keeps the bars moving so a glance shows the frame loop runs. Escape or a controller's Back
// goes back to the main menu.
#pragma once

#include "text/RoundText.h"
#include "text/UIText.h"
#include "ui/PageController.h"
#include "ui/PageDataProvider.h"
#include "ui/UIBackKey.h"
#include "ui/UICountIndicator.h"
#include "ui/UIJoystick.h"
#include "ui/UILinearProgressBar.h"
#include "ui/UIParamBar.h"
#include "ui/UIRepeatButton.h"
#include "ui/UIStatesController.h"
#include "ui/UITapZone.h"
#include "ui/UIToggle.h"
#include "ui/UITouchPad.h"

#include <string>
#include <vector>

class UIGallery : public PageDataProvider {
    SKY_COMPONENT(UIGallery, PageDataProvider)

    engine::Ref<UIText> status;
    // Plain buttons whose clicks are logged by name.
    std::vector<engine::Ref<UIButton>> buttons;
    engine::Ref<UIStatesController> states;
    engine::Ref<UIButton> switchButton;
    engine::Ref<UIRepeatButton> repeatButton;
    engine::Ref<UICountIndicator> repeatCount;
    engine::Ref<UIButton> toggleButton;
    engine::Ref<UIToggle> toggle;
    engine::Ref<UIJoystick> joystick;
    engine::Ref<UITouchPad> touchPad;
    engine::Ref<UITapZone> tapZone;
    engine::Ref<PageController> pageController;
    engine::Ref<UILinearProgressBar> linearBar;
    engine::Ref<UIParamBar> paramBar;
    engine::Ref<RoundText> roundText;
    int entryCount = 13;

    // Working state, read by the scene's tests.
    int clicks = 0;
    int repeats = 0;
    int taps = 0;
    int panel = 0;
    std::string lastEvent;

    int GetElementCount() override { return entryCount; }
    void SetElementWithIndex(UIElement* element, int index) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Log(const std::string& event);
    void OnButton(UIButton* button);
    void OnSwitch(UIButton* button);
    void OnToggle(UIButton* button);
    void OnRepeat(UIRepeatButton* button);
    void OnTap(UITapZone* zone);
    void OnStick(UIJoystick* stick, engine::Vec2 offset);
    void OnStickEnd(UIJoystick* stick, engine::Vec2 offset);
    void OnEntry(PageController* controller, int index);

    UIBackKey backKey_;
};
