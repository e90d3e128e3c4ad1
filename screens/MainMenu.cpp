#include "screens/MainMenu.h"

#include "engine/store/KeyValueStore.h"

namespace {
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
