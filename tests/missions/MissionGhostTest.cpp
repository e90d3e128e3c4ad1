// The mission's ghost in a mission scene in miniature: the run recorded on the mission's clock,
// replayed close to the flown path, and the best run's ghost flown in the next run as a puppet
// that nothing in the mission can see.
#include "missions/MissionGhost.h"

#include "MissionFixture.h"
#include "engine/core/Random.h"
#include "engine/core/RunReport.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "flight/PlaneDollMovement.h"
#include "missions/CampaignData.h"
#include "missions/GhostPlane.h"
#include "missions/MissionLoader.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Vec3;

constexpr int MISSION4 = static_cast<int>(Scenario::Campaign::Mission4);

float TurnBetween(Vec3 a, Vec3 b) {
    return std::fabs(std::remainder(GhostTrack::AngleOf(a) - GhostTrack::AngleOf(b), 360.f));
}

struct Flown {
    float clock;
    Vec3 position, forward;
};

class MissionGhostTest : public MissionFixture {
protected:
    MissionGhostTest() {
        frameLength = 1.0 / 60;
        MakeScenario();
        MakeScreens();
    }
    ~MissionGhostTest() override {
        engine::Time::setTimeScale(1);
        engine::RunReport::Clear();
    }
    // The scene a loaded mission has: a loader (idle here) and the campaign with this record.
    MissionData& LoadedMission(Scenario::Campaign number) {
        engine::GameObject* loader = Make("Loader");
        loader->setTag(MissionLoader::TAG);
        Add<MissionLoader>(loader, [](MissionLoader& l) { l.setEnabled(false); });
        MissionLoader::SetMission(number);
        engine::GameObject* campaign = Make("Campaign");
        campaign->setTag(CampaignData::TAG);
        auto* data = campaign->AddComponent<CampaignData>();
        MissionData* r = nullptr;
        for (int i = 0; i <= static_cast<int>(number); ++i) {
            auto* m = Make("Mission" + std::to_string(i), campaign)->AddComponent<MissionData>();
            m->mission = static_cast<Scenario::Campaign>(i);
            data->missionData.push_back(m);
            r = m;
        }
        return *r;
    }
    // The player's plane after the start: a real one with a look (a model to copy), flying.
    Airplane* Start(Vec3 at = {0, 0, -20}) {
        Warm();
        PressStart();
        Airplane* plane = FlyRealPlane(at);
        plane->movement->plane = &plane->transform();
        plane->movement->speed = 6;
        plane->movement->rotateAngle = 115;
        plane->movement->rotateRadius = 3;
        return plane;
    }
    void GiveALook(engine::GameObject& plane) {
        engine::GameObject* model = rt.CreateTemplateObject("Model");
        model->transform().SetParent(&plane.transform(), false);
        model->AddComponent<engine::MeshFilter>()->setSharedMesh(std::make_shared<engine::Mesh>());
        auto* r = model->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>();
        material->color = engine::Color(0.5f, 0.4f, 0.3f, 1);
        r->setSharedMaterial(material);
    }
    // Loops up, flies straight, dives, turns over the top: every kind of stretch a track has.
    void Steer(Airplane& plane, float t) {
        const float command = t < 1 ? 0 : t < 4 ? 1 : t < 5 ? 0 : t < 7 ? -0.6f : t < 9 ? 1 : 0;
        plane.Move(Vec3(0, command, 0));
    }
    MissionGhost& ghost() { return *MissionGhost::Find(); }
};

TEST_F(MissionGhostTest, TheRecordedTrackReplaysCloseToTheFlownPath) {
    Airplane* plane = Start();
    std::vector<Flown> flown;
    float highest = -100;
    for (int frame = 0; frame < 60 * 11; ++frame) {
        Steer(*plane, ghost().clock());
        if (frame == 200) plane->Fire();
        Frame();
        const engine::Transform& t = plane->transform();
        flown.push_back({ghost().clock(), t.position(), t.forward()});
        highest = std::max(highest, t.position().y);
    }
    ASSERT_GT(highest, 4.f) << "the plane looped";
    objective->Complete();
    Frame();
    ASSERT_FALSE(ghost().recording());
    const GhostTrack* run = MissionGhost::FinishedRun(MissionLoader::mission());
    ASSERT_NE(run, nullptr);
    EXPECT_NEAR(run->duration(), flown.back().clock, 0.1f);
    EXPECT_NEAR(timer->value(), ghost().clock(), 0.041f) << "in step with the mission's clock";

    // The ghost draws nothing from the random sequence, so a seeded run goes as it would alone.
    engine::Random::Seed(99);
    GhostPlane* replay = GhostPlane::Make(plane->gameObject(), *run);
    float worst = 0, worstTurn = 0;
    for (const Flown& f : flown) {
        // The last tenth of a second after the final sample is not kept.
        if (f.clock > run->duration()) break;
        const GhostTrack::Pose pose = run->At(f.clock);
        ASSERT_TRUE(pose.present) << f.clock;
        worst = std::max(worst, glm::length(pose.position - Vec3(0, f.position.y, f.position.z)));
        worstTurn = std::max(worstTurn, TurnBetween(pose.forward, f.forward));
        replay->FlyTo(f.clock);
        const engine::Transform& g = replay->transform();
        worst = std::max(worst, glm::length(g.position() - Vec3(0, f.position.y, f.position.z)));
        worstTurn = std::max(worstTurn, TurnBetween(g.forward(), f.forward));
    }
    // At 6 units a second and 10 samples a second, an arc of radius 3 leaves its chord by 0.015
    // and the stored places are 1/128 off at most; the nose turns 11.5 degrees per sample, and
    // a straight-to-turn change inside one interval bends the blend by up to a quarter of that.
    const uint32_t drawn = engine::Random::NextBits();
    engine::Random::Seed(99);
    EXPECT_EQ(drawn, engine::Random::NextBits());
    RecordProperty("worstDistance", std::to_string(worst));
    RecordProperty("worstTurnDegrees", std::to_string(worstTurn));
    EXPECT_LT(worst, 0.05f);
    EXPECT_LT(worstTurn, 3.5f);
    EXPECT_GT(replay->flashes(), 0) << "the shot is in the track";
}

TEST_F(MissionGhostTest, TheNextRunFliesTheBestRunsGhostAsAPuppet) {
    MissionData& record = LoadedMission(Scenario::Campaign::Mission3);
    GhostTrack best;
    best.planeType = 0;
    for (int i = 0; i < 40; ++i) {
        GhostTrack::Sample s;
        s.present = i >= 2; // spawned a little after the start
        s.z = -20 + 0.6f * i;
        s.y = 1;
        s.fired = i == 10;
        s.bombed = i == 20;
        best.samples.push_back(GhostTrack::Rounded(s));
    }
    ASSERT_TRUE(record.UpdateHighscore(500, &best));
    GiveALook(spawner->prefabs[0]->gameObject());
    Warm();
    PressStart();
    ASSERT_NE(ghost().ghost(), nullptr) << "the stored track flies";
    GhostPlane& g = *ghost().ghost();
    EXPECT_EQ(ghost().ghostScore(), 500);
    EXPECT_EQ(engine::RunReport::fields()["ghost"], true);
    EXPECT_EQ(engine::RunReport::fields()["ghostScore"], 500);

    // Nothing in the mission can see it: no side, no target, no collider, anywhere in it.
    g.gameObject().VisitSubtree(true, [](const engine::GameObject& o) {
        EXPECT_EQ(o.tag(), "") << o.name();
        EXPECT_EQ(o.GetComponent<Target>(), nullptr) << o.name();
        EXPECT_EQ(o.GetComponent<engine::Collider>(), nullptr) << o.name();
        return true;
    });
    // The same model, see-through and paler.
    ASSERT_NE(g.model.get(), nullptr);
    auto* renderer = g.model->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->material().blend, engine::BlendMode::Transparent);
    EXPECT_LT(renderer->material().color.a, 0.5f);
    EXPECT_EQ(renderer->sharedMaterial()->color.r, 0.5f * GhostPlane::TINT.r);
    EXPECT_EQ(spawner->prefabs[0]
                  ->gameObject()
                  .transform()
                  .Find("Model")
                  ->gameObject()
                  .GetComponent<engine::MeshRenderer>()
                  ->sharedMaterial()
                  ->blend,
              engine::BlendMode::Opaque)
        << "the plane's own material is untouched";

    Frames(6); // 0.1 s: not spawned yet in that run
    EXPECT_FALSE(g.visible());
    Frames(60); // 1.1 s
    EXPECT_TRUE(g.visible());
    const float at = ghost().clock();
    EXPECT_NEAR(g.transform().position().z, -20 + 6 * at, 0.02f);
    EXPECT_NEAR(g.transform().position().y, 1, 0.02f);
    EXPECT_NEAR(g.transform().forward().z, 1, 1e-3f);

    // The pause menu stops the game's time: the ghost waits with it.
    engine::Time::setTimeScale(0);
    Frames(30);
    EXPECT_EQ(ghost().clock(), at);
    engine::Time::setTimeScale(1);
    Frames(180); // past the end of the 3.9-second track
    EXPECT_FALSE(g.visible());
    EXPECT_EQ(g.flashes(), 2) << "one gun flash, one bomb flash";
}

TEST_F(MissionGhostTest, SwitchedOffNoGhostFliesUntilSwitchedOn) {
    MissionData& record = LoadedMission(Scenario::Campaign::Mission2);
    GhostTrack best;
    best.samples.resize(10);
    ASSERT_TRUE(record.UpdateHighscore(50, &best));
    EXPECT_TRUE(MissionGhost::enabled()) << "on until switched off";
    MissionGhost::setEnabled(false);
    EXPECT_EQ(store().GetInt(MissionGhost::ENABLED_KEY, -1), 0);
    Start();
    EXPECT_EQ(ghost().ghost(), nullptr);
    EXPECT_EQ(engine::RunReport::fields()["ghost"], false);
    EXPECT_TRUE(ghost().recording()) << "the run is recorded all the same";

    // Switched on in the pause menu: the ghost joins the run where its track is now.
    Frames(30);
    MissionGhost::setEnabled(true);
    ASSERT_NE(ghost().ghost(), nullptr);
    EXPECT_EQ(ghost().ghostScore(), 50);
    MissionGhost::setEnabled(false);
    EXPECT_FALSE(ghost().ghost()->gameObject().activeSelf());
    EXPECT_EQ(ghost().ghostScore(), std::nullopt) << "no ghost to beat on the statistics";
}

TEST_F(MissionGhostTest, AForeignSwitchValueReadsOnWithOneLine) {
    store().SetInt(MissionGhost::ENABLED_KEY, 7);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(MissionGhost::enabled());
    EXPECT_TRUE(MissionGhost::enabled());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("\"Ghost\" holds 7"), std::string::npos) << said;
}

TEST_F(MissionGhostTest, AGhostOfAPlaneTheMissionHasNotIsLeftOutWithOneLine) {
    MissionData& record = LoadedMission(Scenario::Campaign::Mission1);
    GhostTrack best;
    best.planeType = 4; // the fixture's spawner has one plane
    best.samples.resize(10);
    ASSERT_TRUE(record.UpdateHighscore(50, &best));
    testing::internal::CaptureStderr();
    Start();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ghost().ghost(), nullptr);
    EXPECT_NE(said.find("flew plane 4"), std::string::npos) << said;
}

TEST_F(MissionGhostTest, ANewBestStoresTheRunJustFlown) {
    MissionData& record = LoadedMission(Scenario::Campaign::Mission4);
    Airplane* plane = Start();
    for (int frame = 0; frame < 120; ++frame) {
        Steer(*plane, ghost().clock());
        Frame();
    }
    EXPECT_EQ(MissionGhost::FinishedRun(MISSION4), nullptr) << "not while the mission runs";
    objective->Complete();
    Frame();
    ASSERT_NE(MissionGhost::FinishedRun(MISSION4), nullptr);
    EXPECT_EQ(MissionGhost::FinishedRun(MISSION4 + 1), nullptr)
        << "another mission's record gets none";
    ASSERT_TRUE(record.UpdateHighscore(640));
    const std::optional<GhostTrack> stored = record.ghostTrack();
    ASSERT_TRUE(stored);
    const GhostTrack& run = ghost().recorded();
    ASSERT_EQ(stored->samples.size(), run.samples.size());
    EXPECT_EQ(stored->score, 640);
    for (size_t i = 0; i < run.samples.size(); ++i) {
        EXPECT_EQ(stored->samples[i].z, run.samples[i].z) << i;
        EXPECT_EQ(stored->samples[i].present, run.samples[i].present) << i;
    }
    EXPECT_EQ(engine::RunReport::fields()["ghostSamples"], run.samples.size());
}

} // namespace
