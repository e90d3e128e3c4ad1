// The achievements screen of the main menu: every achievement of the achievements controller on
// pages of buttons (an unfinished one with its progress, a completed one with its badge and
// title), the header counting the completed ones of all, and the information dialog with an
// achievement's title and description when its button is touched.
#pragma once

#include "achievements/AchievementsController.h"
#include "engine/core/Ref.h"
#include "screens/MedalsInfo.h"
#include "ui/PageController.h"
#include "ui/PageDataProvider.h"

class AchievementsScreen : public PageDataProvider {
    SKY_COMPONENT(AchievementsScreen, PageDataProvider)

public:
    engine::Ref<PageController> pageController;
    engine::Ref<MedalsInfo> medalsInfo;
    // Found before the first frame (made from its template on first use).
    engine::Ref<AchievementsController> achievementsController;

    int GetElementCount() override;
    void SetElementWithIndex(UIElement* element, int index) override;
    void OnElementClicked(PageController* controller, int index);
    // Opens the screen (its page controller's state).
    void Show();

    void Start() override;
    void OnDestroy() override;

private:
    AchievementsController* controller();
    Achievement* At(int index);
    void UpdateHeader();
    void OnPageSet(PageController*, int) { UpdateHeader(); }
};
