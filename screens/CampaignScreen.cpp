/*
 * Fills the campaign's page buttons from the mission records and reacts to the page controller's
 * events. The page controller asks for the entry count and has each button filled by index; its
 * click event hands back an index that selects the record to load. Both paths use the same cached
 * CampaignData lookup.
 */
#include "screens/CampaignScreen.h"

#include "engine/core/FieldCodecs.h"
#include "screens/UIMissionButtonView.h"
#include "ui/UIButton.h"

#include <algorithm>

SKY_REFLECT(CampaignScreen) {
    SKY_FIELD(pageController).Required("the pages of mission buttons");
    SKY_FIELD(medalsInfo);
    SKY_FIELD(pageTitle);
    SKY_FIELD(pageTitles);
}

// The flag marks the search as done, not the pointer, so a scene without campaign data is searched
// once and gives null afterwards.
CampaignData* CampaignScreen::campaignData() {
    if (!searched_) {
        searched_ = true;
        campaignData_ = CampaignData::Find();
    }
    return campaignData_.get();
}

void CampaignScreen::Start() {
    if (PageController* pc = pageController.get()) {
        pc->onElementClicked.Subscribe(this, &CampaignScreen::OnElementClicked);
        pc->onPageSet.Subscribe(this, &CampaignScreen::OnPageSet);
    }
    // Without campaign data the total reads 0 of 0.
    if (MedalsInfo* m = medalsInfo.get()) {
        const CampaignData* c = campaignData();
        m->SetCount(c ? c->GetMedalCount() : 0, c ? c->GetMaxMedalCount() : 0);
    }
}

void CampaignScreen::OnDestroy() {
    if (PageController* pc = pageController.get()) {
        pc->onElementClicked.Unsubscribe(this, &CampaignScreen::OnElementClicked);
        pc->onPageSet.Unsubscribe(this, &CampaignScreen::OnPageSet);
    }
}

int CampaignScreen::GetElementCount() {
    const CampaignData* c = campaignData();
    return c ? c->missionCount() : 0;
}

void CampaignScreen::SetElementWithIndex(UIElement* element, int index) {
    auto* button = dynamic_cast<UIButton*>(element);
    if (!button) return;
    const CampaignData* c = campaignData();
    MissionData* record = c && index < c->missionCount() ? c->record(index) : nullptr;
    // An index past the last record hides its button too: with 10 records, index 10 gives no
    // record.
    if (!record || record->hidden) {
        button->setShow(false);
        return;
    }
    button->setShow(true);
    if (auto* view = dynamic_cast<UIMissionButtonView*>(button->view.get())) {
        view->setTitle(std::to_string(index + 1));
        view->setMedalCount(record->medalCount());
    }
    // The button is disabled exactly when the record is not open.
    button->setDisable(!record->open());
}

void CampaignScreen::OnElementClicked(PageController*, int index) {
    const CampaignData* c = campaignData();
    if (MissionData* record = c ? c->record(index) : nullptr) record->Load();
}

void CampaignScreen::Show() {
    if (PageController* pc = pageController.get()) pc->Show();
}

void CampaignScreen::OnPageSet(PageController*, int page) {
    UIText* title = pageTitle.get();
    if (!title || pageTitles.empty()) return;
    // The negative clamp must come before the cast, since -1 as size_t would be huge and select
    // the last title. With 3 titles, page 5 shows index 2.
    const size_t at = std::min(static_cast<size_t>(std::max(page, 0)), pageTitles.size() - 1);
    title->setText(pageTitles[at]);
}
