// The tutorial: its lessons one after another, what each shows and hides, the hints that stop
// at the first press, and what completes a lesson.
#include "MissionFixture.h"
#include "combat/Barrel.h"
#include "engine/core/FieldCodecs.h"
#include "missions/TutorialControlStage.h"
#include "missions/TutorialMission.h"
#include "missions/TutorialRepairStage.h"
#include "missions/TuturialBomberStage.h"
#include "missions/TuturialTargetStage.h"
#include "player/RestoreKit.h"
#include "ui/UIPressable.h"

#include <algorithm>

namespace {

using Log = std::vector<std::string>;

class LoggedTutorialScreen : public engine::Behaviour, public ScenarioTutorialScreen {
    SKY_COMPONENT(LoggedTutorialScreen, engine::Behaviour)

public:
    static const char* Name(Hint h) {
        // Anything other than Up, Down and Fire is logged as "bomb", so a new hint needs a branch
        // of its own here.
        return h == Hint::Up ? "up" : h == Hint::Down ? "down" : h == Hint::Fire ? "fire" : "bomb";
    }
    void Show(int slide) override { MissionLog().push_back("slide " + std::to_string(slide)); }
    void Hide() override { MissionLog().push_back("hide"); }
    void PlayHint(Hint h) override { MissionLog().push_back(std::string("play ") + Name(h)); }
    void StopHint(Hint h) override { MissionLog().push_back(std::string("stop ") + Name(h)); }
};
SKY_REFLECT(LoggedTutorialScreen) {}

class TutorialTest : public MissionFixture {
protected:
    void SetUp() override {
        engine::GameObject* o = Make("Tutorial");
        // The tag is set before Warm runs, so the overlay can be looked up by it once the mission
        // starts up.
        o->setTag(ScenarioTutorialScreen::TAG);
        o->AddComponent<LoggedTutorialScreen>();
        engine::GameObject* parts = Make("Parts");
        hud->menu = Make("Menu", parts)->AddComponent<UIButton>();
        hud->up = Make("Up", parts)->AddComponent<UIRepeatButton>();
        hud->down = Make("Down", parts)->AddComponent<UIRepeatButton>();
        hud->fire = Make("Fire", parts)->AddComponent<UIRepeatButton>();
        hud->bomb = Make("Bomb", parts)->AddComponent<UIButton>();
        hud->bombs = Make("Bombs", parts);
        hud->info = Make("Info", parts);
        // Warm runs while the list of lessons is still empty. Each test fills it afterwards and
        // then calls MissionStarted itself, so the mission must read the list at that call and not
        // earlier.
        tutorial = Make("Lessons")->AddComponent<TutorialMission>();
        tutorial->onCompleted.Subscribe(nullptr, 1, [this](Mission&) { ++completed; });
        Warm();
    }
    // Which HUD parts are shown, as a string of initials (M U D F B b I).
    std::string Shown() const {
        std::string s;
        // The order of this table fixes the order of the letters, so "MUDFI" is the only spelling
        // for those five parts. Capital B is the bomb button and small b the bombs object.
        const std::pair<char, engine::GameObject*> parts[] = {
            {'M', &hud->menu->gameObject()}, {'U', &hud->up->gameObject()},
            {'D', &hud->down->gameObject()}, {'F', &hud->fire->gameObject()},
            {'B', &hud->bomb->gameObject()}, {'b', hud->bombs.get()},
            {'I', hud->info.get()}};
        // Asks each part for its own active flag, so the state of the parent they share does not
        // matter.
        for (auto [c, o] : parts)
            if (o->activeSelf()) s += c;
        return s;
    }
    template <class S>
    S* Stage() {
        return Make("Stage")->AddComponent<S>();
    }
    // A practice target template: a barrel with armor.
    engine::GameObject* TargetTemplate(const std::string& name) {
        engine::GameObject* o = rt.CreateTemplateObject(name);
        // With a health of 1, nearly any hit would bring the target down.
        o->AddComponent<Barrel>()->armor.health = 1;
        return o;
    }
    engine::Transform* Point(engine::Vec3 at) {
        engine::GameObject* o = Make("Point");
        o->transform().setPosition(at);
        return &o->transform();
    }
    TutorialMission* tutorial = nullptr;
    int completed = 0;
};

TEST_F(TutorialTest, AnEmptyListCompletesTheMomentTheMissionStarts) {
    // No frame runs between this call and the check, so the completion must come from within the
    // call itself.
    tutorial->MissionStarted();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tutorial->CurrentGoal().kind, AutoPilotGoal::Kind::None);
}

TEST_F(TutorialTest, TheControlLessonCompletesOnTheFirstClimbOrDivePress) {
    auto* control = Stage<TutorialControlStage>();
    auto* repair = Stage<TutorialRepairStage>();
    tutorial->stages = {control, repair};
    const auto problems = Problems(*tutorial);
    ASSERT_EQ(problems.size(), 1u) << "a control lesson in the list is a data error";
    EXPECT_EQ(problems[0].rfind("stages/0:", 0), 0u) << problems[0];
    // The log is emptied so that the exact comparisons below see only what the lessons write.
    MissionLog().clear();
    tutorial->MissionStarted();
    EXPECT_EQ(Shown(), "UD") << "only climb and dive";
    EXPECT_EQ(MissionLog(), Log{"slide 0"});
    // The first press ends the control lesson and takes it off the list. The repair lesson then
    // starts within the same call, which is where "slide 2" comes from.
    hud->down->OnPressed();
    EXPECT_EQ(tutorial->stages.size(), 1u) << "the next lesson has begun";
    EXPECT_EQ(MissionLog(), (Log{"slide 0", "slide 2"}));
    // The finished lesson listened to both buttons. If its handler on this one had stayed behind,
    // the press would move the list on again and drop the repair lesson.
    hud->up->OnPressed();
    EXPECT_EQ(tutorial->stages.size(), 1u) << "heard once";
}

TEST_F(TutorialTest, TargetLessonMovesThenFiresAndStingsThePlaneWhenTheTargetFalls) {
    FakePlane* plane = LivePlane({0, 1, -60});
    player->plane = plane;
    // Enough health to survive the sting of 5 at the end of the lesson.
    plane->armor.health = 30;
    auto* target = Stage<TuturialTargetStage>();
    target->barrelPrefab = TargetTemplate("Balloon");
    // The plane starts at z -60, so the target is 40 units ahead, too far for the fire step.
    target->spawnPoint = Point({0, 1.5f, -20});
    tutorial->stages = {target};
    MissionLog().clear();
    tutorial->MissionStarted();
    ASSERT_NE(target->target(), nullptr);
    EXPECT_EQ(target->stage(), TuturialTargetStage::Stage::Move);
    EXPECT_EQ(Shown(), "MUD");
    EXPECT_EQ(MissionLog(), (Log{"slide 0", "play up", "play down"}));
    EXPECT_EQ(tutorial->CurrentGoal().kind, AutoPilotGoal::Kind::Shoot);

    hud->down->OnPressed();
    // The second press checks that the handler removed itself on the first. Otherwise "stop down"
    // would be logged twice.
    hud->down->OnPressed();
    EXPECT_EQ(std::count(MissionLog().begin(), MissionLog().end(), "stop down"), 1);
    EXPECT_TRUE(hud->down->onPressed.empty()) << "no tutorial handler left on the button";

    Frames(5);
    EXPECT_EQ(target->stage(), TuturialTargetStage::Stage::Move) << "40 units away";
    // The distance along the field is now 23 units. The fire step therefore begins somewhere
    // between 23 and 40, and one frame is enough to notice it.
    plane->setPosition({0, 1, -43});
    Frame();
    EXPECT_EQ(target->stage(), TuturialTargetStage::Stage::Fire);
    EXPECT_EQ(Shown(), "MUDFI");
    EXPECT_EQ(MissionLog().back(), "play fire");

    std::vector<Damage> stings;
    // Listening begins just before the target falls, so the list holds only hits that its fall
    // causes.
    plane->onHit.Subscribe(nullptr, 1, [&](Target&, const Damage& d) { stings.push_back(d); });
    // Both the sting and the completion arrive inside this call, as no frame runs before the
    // checks.
    target->target()->Destroy();
    ASSERT_EQ(stings.size(), 1u);
    EXPECT_FLOAT_EQ(stings[0].aircraft, 5);
    EXPECT_EQ(stings[0].weapon, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TutorialTest, ATargetShotFromAfarCompletesWithoutTheFireStep) {
    player->plane = LivePlane({0, 1, -60});
    auto* target = Stage<TuturialTargetStage>();
    target->barrelPrefab = TargetTemplate("Balloon");
    // The plane is 60 units away, so the lesson is still in its move step when the target goes
    // down.
    target->spawnPoint = Point({0, 1.5f, 0});
    tutorial->stages = {target};
    tutorial->MissionStarted();
    Frames(3);
    target->target()->Destroy();
    EXPECT_EQ(completed, 1);
    // Slide 1 belongs to the fire step, so its absence shows that the step was skipped and not
    // hurried through.
    EXPECT_EQ(std::count(MissionLog().begin(), MissionLog().end(), "slide 1"), 0);
}

TEST_F(TutorialTest, WithoutAPlaneTheTargetLessonHidesTheOverlayOnce) {
    auto* target = Stage<TuturialTargetStage>();
    target->barrelPrefab = TargetTemplate("Balloon");
    target->spawnPoint = Point({0, 1.5f, 0});
    tutorial->stages = {target};
    tutorial->MissionStarted();
    // Several frames, because a lesson that hid the overlay on every update would log "hide" more
    // than once.
    Frames(5);
    // The stage reaches Finish with the target still standing, since there is no plane to fly the
    // lesson.
    EXPECT_EQ(target->stage(), TuturialTargetStage::Stage::Finish);
    EXPECT_EQ(std::count(MissionLog().begin(), MissionLog().end(), "hide"), 1);
}

TEST_F(TutorialTest, BomberLessonPutsOutARestoreKitEachTimeTheBombsRunOut) {
    // A real plane is needed because the lesson listens to its bomb launcher.
    Airplane* plane = FlyRealPlane({0, 3, -30}, 1);
    auto* bomber = Stage<TuturialBomberStage>();
    auto* kit = rt.CreateTemplateObject("Kit")->AddComponent<RestoreKit>();
    kit->range = 1;
    bomber->restoreKit = kit;
    bomber->barrakPrefab = TargetTemplate("Barrack");
    bomber->barrakSpawnPoint = Point({0, -5, 40});
    bomber->bonusSpawnPoint = Point({0, 1, 10});
    tutorial->stages = {bomber};
    MissionLog().clear();
    tutorial->MissionStarted();
    EXPECT_EQ(Shown(), "MUDFBbI");
    EXPECT_EQ(MissionLog(), (Log{"slide 3", "play bomb"}));
    EXPECT_EQ(tutorial->CurrentGoal().kind, AutoPilotGoal::Kind::Bomb);
    // After the first kit is put out the count is 1, so the template itself is not included in it.
    auto kits = [&] { return rt.FindObjectsOfType<RestoreKit>().size(); };
    BombLauncher* bombs = plane->bombLauncher.get();
    for (int k = 1; k <= 2; ++k) {
        // The event is raised by hand with a count of 0, so no bombs need dropping. The second
        // round expects another kit although nobody has picked up the first.
        bombs->onAmmoCountUpdated.Raise(*bombs, 0);
        EXPECT_EQ(kits(), static_cast<size_t>(k));
    }
    // Two bombs left is not running out, so the number of kits stays as it was.
    bombs->onAmmoCountUpdated.Raise(*bombs, 2);
    EXPECT_EQ(kits(), 2u);
    bomber->barrak()->Destroy();
    EXPECT_EQ(MissionLog().back(), "hide");
    EXPECT_EQ(completed, 1);
    // The launcher belongs to the plane and outlasts the lesson. A handler left on it would go on
    // putting out kits after the lesson is over.
    EXPECT_TRUE(bombs->onAmmoCountUpdated.empty());
}

TEST_F(TutorialTest, RepairLessonCompletesWhenTheKitLeavesTheField) {
    player->plane = LivePlane({0, 1, -30});
    auto* repair = Stage<TutorialRepairStage>();
    auto* kit = rt.CreateTemplateObject("Crate")->AddComponent<RestoreKit>();
    kit->range = 1.2f;
    repair->repairKitPrefab = kit;
    repair->spawnPoint = Point({0, 0, 0});
    tutorial->stages = {repair};
    MissionLog().clear();
    tutorial->MissionStarted();
    EXPECT_EQ(MissionLog(), Log{"slide 2"});
    ASSERT_NE(repair->kit(), nullptr);
    AutoPilotGoal::Goal g = tutorial->CurrentGoal();
    EXPECT_EQ(g.kind, AutoPilotGoal::Kind::FlyTo);
    // The radius is the kit's own range, so the autopilot knows how near it has to pass.
    EXPECT_FLOAT_EQ(g.radius, 1.2f);
    // The plane never touches the kit. Its removal alone completes the lesson, whatever the cause
    // of it.
    repair->kit()->Remove();
    EXPECT_EQ(MissionLog(), (Log{"slide 2", "hide"}));
    EXPECT_EQ(completed, 1);
}

} // namespace
