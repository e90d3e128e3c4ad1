// The main menu's persisted flags. Only the static properties for now; the menu behaviour
// itself joins them with the UI.
#pragma once

#include "core/Game.h"

class MainMenu {
public:
    static constexpr const char* SHOW_CAMPAIGN_KEY = Game::SHOW_CAMPAIGN_KEY;
    static constexpr const char* CAMPAIGN_VISITED_KEY = "CampaignVisited";

    // Open the campaign screen at the next start of the menu (set by the game flow, cleared by
    // the menu when it consumes it).
    static bool showCampaignAtStart();
    static void setShowCampaignAtStart(bool value);
    // The campaign button has been pressed once; until then it blinks.
    static bool campaingIsVisited();
    static void setCampaingIsVisited(bool value);
};
