/*
 * Routes the main menu's buttons to screens, states, the store page and the rate dialog. Two flags
 * in the key-value store outlive the scene: one sends the next start straight to the campaign
 * screen, the other records that the campaign button has been used. Start reads both, and the
 * blinking of the campaign button follows the second flag and the number of completed missions.
 */
#include "screens/MainMenu.h"

#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "engine/store/KeyValueStore.h"
#include "missions/CampaignData.h"
#include "screens/ScreenStates.h"

SKY_REFLECT(MainMenu) {
    SKY_FIELD(campaignButton).Required("the way into the campaign");
    SKY_FIELD(achievementButton);
    SKY_FIELD(moreGamesButton);
    SKY_FIELD(rateGameButton);
    SKY_FIELD(hangarButton);
    SKY_FIELD(campaignScreen).Required("the campaign button opens it");
    SKY_FIELD(achievementsState);
    SKY_FIELD(hangarState);
    SKY_FIELD(rateGameDialog);
    SKY_FIELD(rateMe);
    SKY_FIELD(iOSMoreGamesURL);
    SKY_FIELD(androidMoreGamesURL);
}

namespace {
// A key that was never written reads as false, the same as a stored 0.
bool ReadFlag(const char* key) {
    engine::KeyValueStore& store = engine::Store();
    return store.HasKey(key) && store.GetInt(key) > 0;
}
} // namespace

bool MainMenu::showCampaignAtStart() {
    return ReadFlag(SHOW_CAMPAIGN_KEY);
}
void MainMenu::setShowCampaignAtStart(bool value) {
    engine::Store().SetInt(SHOW_CAMPAIGN_KEY, value ? 1 : 0);
}
bool MainMenu::campaingIsVisited() {
    return ReadFlag(CAMPAIGN_VISITED_KEY);
}
void MainMenu::setCampaingIsVisited(bool value) {
    engine::Store().SetInt(CAMPAIGN_VISITED_KEY, value ? 1 : 0);
}

// Does nothing when the button or its view is not set.
void MainMenu::BlinkCampaign(bool value) {
    if (UIButton* b = campaignButton.get())
        if (UIButtonView* v = b->view.get()) v->Blink(value);
}

void MainMenu::Start() {
    if (!campaingIsVisited()) BlinkCampaign(true);
    if (UIButton* b = campaignButton.get())
        b->onClicked.Subscribe(this, &MainMenu::OnCampaignClicked);
    if (UIButton* b = achievementButton.get())
        b->onClicked.Subscribe(this, &MainMenu::OnAchievementsClicked);
    if (UIButton* b = hangarButton.get()) b->onClicked.Subscribe(this, &MainMenu::OnHangarClicked);
    if (UIButton* b = moreGamesButton.get())
        b->onClicked.Subscribe(this, &MainMenu::OnMoreGamesClicked);
    if (UIButton* b = rateGameButton.get()) b->onClicked.Subscribe(this, &MainMenu::OnRateClicked);
    if (RateMe* r = rateMe.get()) r->Init();
    if (showCampaignAtStart()) {
        // Cleared before the campaign opens, so the request counts for one start only; left set,
        // it would skip the menu every time.
        setShowCampaignAtStart(false);
        if (CampaignScreen* c = campaignScreen.get()) c->Show();
    }
}

// Undoes the five button subscriptions made in Start; a button added there needs its line here
// too.
void MainMenu::OnDestroy() {
    if (UIButton* b = campaignButton.get())
        b->onClicked.Unsubscribe(this, &MainMenu::OnCampaignClicked);
    if (UIButton* b = achievementButton.get())
        b->onClicked.Unsubscribe(this, &MainMenu::OnAchievementsClicked);
    if (UIButton* b = hangarButton.get())
        b->onClicked.Unsubscribe(this, &MainMenu::OnHangarClicked);
    if (UIButton* b = moreGamesButton.get())
        b->onClicked.Unsubscribe(this, &MainMenu::OnMoreGamesClicked);
    if (UIButton* b = rateGameButton.get())
        b->onClicked.Unsubscribe(this, &MainMenu::OnRateClicked);
}

void MainMenu::ViewDidAppear() {
    // The base call resets the back key and notes the frame, so a press that led to this screen
    // does not quit the game.
    FullScreenController::ViewDidAppear();
    // Blinks here whatever the visited flag says, as long as no mission is completed. Without
    // campaign data nothing changes.
    if (const CampaignData* c = CampaignData::Find(); c && c->completedMissionCount() == 0)
        BlinkCampaign(true);
}

void MainMenu::OnCampaignClicked(UIButton*) {
    // Only the first click writes the flag and stops the blinking; each click opens the campaign.
    if (!campaingIsVisited()) {
        setCampaingIsVisited(true);
        BlinkCampaign(false);
    }
    if (CampaignScreen* c = campaignScreen.get()) c->Show();
}

void MainMenu::OnAchievementsClicked(UIButton*) {
    // The state's name comes from a field, so a scene can point the button elsewhere without a
    // code change.
    ScreenStates::Show(*this, achievementsState);
}

void MainMenu::OnHangarClicked(UIButton*) {
    ScreenStates::Show(*this, hangarState);
}

void MainMenu::OnMoreGamesClicked(UIButton*) {
    // An empty address makes the button do nothing.
    if (!moreGamesURL().empty()) engine::Application::OpenURL(moreGamesURL());
}

void MainMenu::OnRateClicked(UIButton*) {
    // The dialog hands the player's answer to OnRated through this callback.
    if (RateGameDialog* d = rateGameDialog.get()) d->Show([this](bool yes) { OnRated(yes); });
}

// Either answer completes the prompt and closes the dialog. Rate follows only on a yes, after the
// dialog has been closed.
void MainMenu::OnRated(bool yes) {
    if (RateMe* r = rateMe.get()) r->Complete();
    if (RateGameDialog* d = rateGameDialog.get()) d->Close();
    if (yes)
        if (RateMe* r = rateMe.get()) r->Rate();
}

void MainMenu::OnBackKey() {
    engine::Application::Quit();
}
