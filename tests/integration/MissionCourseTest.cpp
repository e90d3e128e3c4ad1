// A whole mission in the shipped mission scene, headless, with the autopilot: the stored number
// loads a small survival mission (tests/data/mission) and its map; the autopilot presses start on
// the objective card and shoots the raiders down; "Mission completed", and 3 s later the
// statistics screen and the scenario's end.
#include "../missions/MissionFixture.h"
#include "core/Game.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Random.h"
#include "engine/core/RunReport.h"
#include "engine/data/DataChecker.h"
#include "engine/data/SceneLoader.h"
#include "missions/MissionLoader.h"
#include "screens/ObjectiveScreen.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

const std::string TEST_MISSION = std::string(SKYREEL_TEST_DATA_DIR) + "/mission";

class MissionCourseTest : public RuntimeFixture {
protected:
    void SetUp() override {
        frameLength = 1.0 / 60; // as the game's first scene sets
        // The test's mission and campaign first, then the game's own content.
        engine::Resources::SetRoots({TEST_MISSION, SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
        engine::SceneLoader::Install(rt, SKYREEL_DATA_DIR);
        engine::RunReport::Clear();
        engine::RunReport::Set("autoplay", true);
        MissionLog().clear();
        Scenario::onLoaded.Subscribe(nullptr, 77, [this](Scenario& s) {
            loaded = dynamic_cast<MissionScenario*>(&s);
            s.onFinished.Subscribe(nullptr, 78, [](Scenario&) {
                MissionLog().push_back("finished at " + std::to_string(engine::Time::time()));
            });
        });
    }
    void TearDown() override {
        Scenario::onLoaded.Unsubscribe(nullptr, 77);
        engine::RunReport::Clear();
        engine::Resources::SetRoots({});
    }
    MissionScenario* loaded = nullptr;
};

TEST_F(MissionCourseTest, TheStoredMissionIsLoadedStartedWonAndScored) {
    MissionLoader::setMission(0);
    ASSERT_TRUE(rt.LoadFirstScene("Campaign"));
    // The scene's own statistics screen stands aside for the double that logs the call (the
    // real one is driven by the flow's tests).
    while (engine::GameObject* o = rt.FindWithTag(ScenarioStatistics::TAG))
        o->setTag("Untagged");
    engine::GameObject* screen = rt.CreateObject("Statistics");
    screen->setTag(ScenarioStatistics::TAG);
    screen->AddComponent<LoggedStatistics>();
    Frame();
    ASSERT_NE(loaded, nullptr) << "the loader made the scenario in the scene's first frame";
    EXPECT_EQ(loaded->title, "Test Patrol");
    ASSERT_NE(MissionLoader::Find()->map(), nullptr);
    EXPECT_EQ(engine::RunReport::fields()["mission"], 0);
    auto* card = rt.FindObjectOfType<ObjectiveScreen>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel->text(), "Test Patrol");
    EXPECT_EQ(card->objectiveInfo->descriptionLabel->text(),
              "Two raiders over the meadow. Shoot them both down.");
    EXPECT_TRUE(loaded->missionStarded()) << "the autopilot pressed start on the card";
    EXPECT_FALSE(card->waitingForStart()) << "the card is gone";
    ASSERT_NE(Player::Find()->plane.get(), nullptr);

    float completedAt = -1;
    for (int frame = 0; frame < 60 * 90 && MissionLog().size() < 2; ++frame) {
        Frame();
        if (completedAt < 0 && loaded->finished()) completedAt = engine::Time::time();
    }
    ASSERT_TRUE(loaded->finished()) << "two raiders down within 90 s";
    EXPECT_TRUE(loaded->missionCompleted());
    ASSERT_EQ(MissionLog().size(), 2u);
    EXPECT_EQ(MissionLog()[0], "statistics.show won");
    const float finishedAt = std::stof(MissionLog()[1].substr(std::string("finished at ").size()));
    EXPECT_NEAR(finishedAt - completedAt, 3.0f, 0.05f) << "the statistics 3 s after the end";
    EXPECT_EQ(engine::RunReport::fields()["completed"], true);
    EXPECT_EQ(engine::RunReport::fields()["theme"], "victory");
    const auto victory = engine::Resources::LoadAsset<engine::AudioClip>("sounds/Victory");
    ASSERT_NE(victory, nullptr);
    bool playing = false;
    for (const auto& [id, voice] : audio().voices())
        playing = playing || voice.clip == victory;
    EXPECT_TRUE(playing) << "the victory theme plays";
    EXPECT_GT(engine::RunReport::fields()["missionTime"].get<float>(), 4.0f);
    EXPECT_EQ(engine::RunReport::fields()["status"], 0) << "nothing stored without a real screen";
    EXPECT_GT(Game::time(), 4.0f) << "the mission's time joins the total play time";
}

TEST_F(MissionCourseTest, TheTestMissionPassesTheDataChecker) {
    const auto errors =
        engine::DataChecker::Check(TEST_MISSION, {SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    for (const auto& e : errors)
        ADD_FAILURE() << e.Format();
}

} // namespace
