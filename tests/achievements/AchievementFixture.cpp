/*
 * Sets up a small scene around an achievements controller and plays missions in it step by step.
 * The constructor first hooks the log and the pop-up event, then makes the frags controller and
 * the screens, and last finds or builds the achievements controller. A test then calls
 * BeginMission, Targets and Kill, and EndMission, in that order, as often as it needs. The log
 * sink and the pop-up event are shared beyond one fixture, so the destructor unhooks both.
 */
#include "AchievementFixture.h"

#include "engine/core/Log.h"
#include "missions/FragBonus.h"
#include "missions/MissionLoader.h"

namespace {
// A target that goes when destroyed, as a unit goes back to its pool.
class Victim : public Target {
    SKY_COMPONENT(Victim, Target)

public:
    // The base's Destroy runs while the object is still active. The object is then switched off
    // and not deleted, so pointers returned by Targets can still be read after the kill.
    void Destroy() override {
        Target::Destroy();
        gameObject().SetActive(false);
    }
};

// The key of the pop-up subscription, paired with a null owner. Unsubscribe must be given the same
// pair.
constexpr uintptr_t DIALOGS = 0xD1A1;
} // namespace

#include "engine/core/FieldCodecs.h"
SKY_REFLECT(Victim) {}

AchievementFixture::AchievementFixture(bool shipped) {
    engine::Log::SetSink([this](const std::string& line) { lines.push_back(line); });
    AchievementsController::onShowDialog.Subscribe(
        nullptr, DIALOGS, [this](const std::string& text) { dialogs.push_back(text); });
    frags = Make("Frags")->AddComponent<FragsController>();
    player->fragController = frags;
    MakeScreens();
    if (shipped) {
        controller = AchievementsController::Find();
        // With no controller, or a listener of another type, the adapter stays null.
        adapter =
            controller ? dynamic_cast<GameCenterAdapter*>(controller->listener.get()) : nullptr;
        return;
    }
    engine::GameObject* o = Make("AchievementsController");
    controller = o->AddComponent<AchievementsController>();
    adapter = o->AddComponent<GameCenterAdapter>();
    controller->listener = adapter;
}

AchievementFixture::~AchievementFixture() {
    // Both callbacks capture this fixture, so they must go before it does.
    AchievementsController::onShowDialog.Unsubscribe(nullptr, DIALOGS);
    engine::Log::SetSink({});
}

void AchievementFixture::BeginMission(int mission) {
    // The mission number is stored before the scenario is made.
    MissionLoader::setMission(mission);
    MakeScenario();
    Frame();
    PressStart();
    Frame();
}

void AchievementFixture::EndMission(bool won, float seconds) {
    // The clock is set before the objective ends, so the finish sees the wanted time.
    timer->setValue(seconds);
    if (won)
        objective->Complete();
    else
        objective->Fail();
    // 155 frames cover the 3 s only while a frame lasts at least about 0.0194 s.
    Frames(155); // the finish comes 3 s after the end
    rt.DestroyImmediate(scenarioObject);
    scenarioObject = nullptr;
    scenario = nullptr;
}

std::vector<Target*> AchievementFixture::Targets(FragsController::FragType type, int count,
                                                 int points) {
    std::vector<Target*> made;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = Make("Target");
        // The target is added first because the bonus is configured with a pointer to it.
        auto* target = o->AddComponent<Victim>();
        Add<FragBonus>(o, [&](FragBonus& b) {
            b.target = target;
            b.fragType = type;
            b.points = points;
        });
        made.push_back(target);
    }
    Frame(); // the bonuses start following their targets
    return made;
}

void AchievementFixture::Kill(const std::vector<Target*>& targets) {
    for (Target* t : targets) {
        // The hit carries the player's id, so the destruction that follows counts as the player's.
        // No frame runs inside the loop, which is what lets several targets fall in one frame.
        t->Hit(Damage(1, 1, 1, 1, Player::id), engine::Vec3(0));
        t->Destroy();
    }
}
