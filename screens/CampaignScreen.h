// The campaign screen: the campaign's missions on pages of film-frame buttons, one button per
// mission record (the element index is the record index, so a hidden record keeps its slot),
// the page's reel title, and the campaign's medal total. A click on an open mission loads it;
// closed missions show a padlock and take no clicks.
#pragma once

#include "engine/core/Ref.h"
#include "missions/CampaignData.h"
#include "screens/MedalsInfo.h"
#include "text/UIText.h"
#include "ui/PageController.h"
#include "ui/PageDataProvider.h"

#include <string>
#include <vector>

class CampaignScreen : public PageDataProvider {
    SKY_COMPONENT(CampaignScreen, PageDataProvider)

public:
    engine::Ref<PageController> pageController;
    engine::Ref<MedalsInfo> medalsInfo;
    // Each page's title ("Reel One" ...); a page past the list shows the last one.
    engine::Ref<UIText> pageTitle;
    std::vector<std::string> pageTitles;

    // The campaign's records; found when first needed (the page controller may ask for the
    // entries before this screen's first frame).
    CampaignData* campaignData();

    int GetElementCount() override;
    void SetElementWithIndex(UIElement* element, int index) override;
    void OnElementClicked(PageController* controller, int index);
    void Show();

    void Start() override;
    void OnDestroy() override;

private:
    void OnPageSet(PageController* controller, int page);

    engine::Ref<CampaignData> campaignData_;
    bool searched_ = false;
};
