// The main menu: the way into the campaign, the hangar, the achievements and the rate prompt,
// over the live backdrop of the menu scene; the back key quits the game. The campaign button
// blinks until it has been pressed once, and again while no mission is completed. A start after
// a mission (the game flow set "ShowCampaignAtStart") opens straight on the campaign screen.
#pragma once

#include "core/Game.h"
#include "engine/core/Ref.h"
#include "screens/CampaignScreen.h"
#include "screens/FullScreenController.h"
#include "screens/RateGameDialog.h"
#include "screens/RateMe.h"
#include "ui/UIButton.h"

#include <string>

class MainMenu : public FullScreenController {
    SKY_COMPONENT(MainMenu, FullScreenController)

public:
    static constexpr const char* SHOW_CAMPAIGN_KEY = Game::SHOW_CAMPAIGN_KEY;
    static constexpr const char* CAMPAIGN_VISITED_KEY = "CampaignVisited";

    engine::Ref<UIButton> campaignButton;
    engine::Ref<UIButton> achievementButton;
    engine::Ref<UIButton> moreGamesButton;
    engine::Ref<UIButton> rateGameButton;
    engine::Ref<UIButton> hangarButton;
    engine::Ref<CampaignScreen> campaignScreen;
    // The achievements screen's state of the scene's states controller (its page controller's
    // id); the screen itself comes with the achievements.
    std::string achievementsState = "AchievementPages";
    std::string hangarState = "Hangar";
    engine::Ref<RateGameDialog> rateGameDialog;
    engine::Ref<RateMe> rateMe;
    std::string iOSMoreGamesURL;
    std::string androidMoreGamesURL;

    const std::string& moreGamesURL() const { return androidMoreGamesURL; }

    // Open the campaign screen at the next start of the menu (set by the game flow, cleared by
    // the menu when it consumes it).
    static bool showCampaignAtStart();
    static void setShowCampaignAtStart(bool value);
    // The campaign button has been pressed once; until then it blinks.
    static bool campaingIsVisited();
    static void setCampaingIsVisited(bool value);

    void OnCampaignClicked(UIButton*);
    void OnAchievementsClicked(UIButton*);
    void OnHangarClicked(UIButton*);
    void OnMoreGamesClicked(UIButton*);
    void OnRateClicked(UIButton*);

    void ViewDidAppear() override;
    void OnBackKey() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BlinkCampaign(bool value);
    void OnRated(bool yes);
};
