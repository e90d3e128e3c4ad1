/*
 * Drives one mission by events: Start subscribes to the objective, the player spawner, the frag
 * counter and the screens, and the handlers then move the mission along. The flags missionStarded_
 * and finished_ let the start and the end each happen once, whichever events arrive later. All the
 * ends meet in FinishMission, which stops the clock, tells the listeners and schedules the theme
 * and the statistics by method name. Report copies the current state to the run report at each
 * change. Apart from the running mission, CheckMissionTree inspects the scenario's data and lists
 * settings that would make the mission unplayable or wrong.
 */
#include "missions/MissionScenario.h"

#include "combat/BigCannon.h"
#include "combat/MissionListener.h"
#include "combat/Unit.h"
#include "core/Game.h"
#include "crews/General.h"
#include "crews/Junior.h"
#include "crews/Pilot.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture.h"
#include "missions/MissionGhost.h"
#include "missions/ScenarioHud.h"
#include "missions/ScenarioObjectiveScreen.h"
#include "missions/ScenarioPauseMenu.h"
#include "missions/ScenarioStatistics.h"
#include "missions/SurvivalMission.h"
#include "missions/UnitBox.h"
#include "missions/WarehouseTrigger.h"
#include "player/Player.h"
#include "sound/SoundManager.h"
#include "spawning/SingleUnitSpawner.h"
#include "spawning/UnitCountSpawner.h"
#include "spawning/WaveSpawner.h"
#include "text/GameMessenger.h"

#include <algorithm>

SKY_REFLECT(MissionScenario) {
    SKY_FIELD(mission);
    SKY_FIELD(missionResult);
    SKY_FIELD(playerSpawner);
    SKY_FIELD(title);
    SKY_FIELD(description);
    SKY_FIELD(objectiveImagePath);
    SKY_FIELD(map);
    // FinishMission schedules these two through Invoke by name, so the strings here and there must
    // stay the same.
    r.Method("PlayTheme", &MissionScenario::PlayTheme);
    r.Method("Finish", &MissionScenario::Finish);
    r.Validator([](const MissionScenario& s, std::vector<std::string>& problems) {
        // Runs for derived scenario kinds too; the required references below are asked of a plain
        // MissionScenario alone.
        MissionScenario::CheckMissionTree(s, problems);
        if (s.GetType().name != "MissionScenario") return; // the kinds check their own needs
        if (!s.mission.get()) problems.push_back("mission: the objective that ends the mission");
        if (!s.missionResult.get())
            problems.push_back("missionResult: the scoring rule of a won mission");
        if (!s.playerSpawner.get())
            problems.push_back("playerSpawner: brings in the player's plane at the start");
        if (!s.scenarioTimer.get()) problems.push_back("scenarioTimer: the mission's clock");
    });
}

namespace {

// The templates a spawner makes units of, through its delegate or its waves' delegates.
std::vector<const Target*> Made(const MissionUnitSpawner& spawner) {
    // A spawner that is neither of the two kinds gives an empty list, so the checks built on it
    // find nothing to complain about. Unset delegates and empty template slots are skipped.
    std::vector<const MissionUnitSpawnerDelegate*> delegates;
    if (const auto* single = dynamic_cast<const SingleUnitSpawner*>(&spawner))
        delegates.push_back(single->spawnerDelegate.get());
    if (const auto* waves = dynamic_cast<const WaveSpawner*>(&spawner))
        for (const auto& w : waves->waves)
            delegates.push_back(w.spawnerDelegate.get());
    std::vector<const Target*> out;
    for (const MissionUnitSpawnerDelegate* d : delegates)
        if (d)
            for (const Target* t : d->prefabs())
                if (t) out.push_back(t);
    return out;
}

// The mission's generals and, for each, the spawners it commands.
const General* GeneralOf(const std::vector<General*>& generals, const UnitSpawner* s) {
    // The first general that lists the spawner wins; none gives null. Callers must keep that null
    // apart from a real side when they compare two results.
    for (const General* g : generals)
        for (const auto& ref : g->unitSpawners)
            if (ref.get() == s) return g;
    return nullptr;
}

// Every character of a shown text must be in the font atlases: ASCII and Latin-1. "" when it
// is, else the first code point that is not (or why the UTF-8 is broken).
std::string OutsideLatin1(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // A two-byte sequence: five bits from the lead byte, six from the next. C3 A9 gives 3 * 64
        // + 41 = 233, which is within 255, so both bytes are skipped. C5 91 gives 5 * 64 + 17 =
        // 337 and is reported as "U+337 (decimal)".
        if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
            const unsigned code =
                ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            if (code <= 0xFF) {
                i += 2;
                continue;
            }
            return "U+" + std::to_string(code) + " (decimal)";
        }
        // Lead bytes of longer sequences, stray continuation bytes and a two-byte sequence cut off
        // by the end of the text all end up here. The position counts bytes from 0, not
        // characters.
        return "a character beyond Latin-1 at byte " + std::to_string(i);
    }
    return "";
}

} // namespace

void MissionScenario::CheckMissionTree(const MissionScenario& s,
                                       std::vector<std::string>& problems) {
    const engine::GameObject& root = s.gameObject();
    for (auto [field, text] :
         {std::pair{"title", &s.title}, std::pair{"description", &s.description}})
        if (std::string bad = OutsideLatin1(*text); !bad.empty())
            problems.push_back(std::string(field) + ": holds " + bad +
                               "; the fonts hold ASCII and Latin-1 only, anything else draws a "
                               "stray cell");
    const auto generals = root.GetComponentsInChildren<General>(true);
    const PlayerSpawner* player = s.playerSpawner.get();
    // The general that commands the player's spawner stands for the player's side in the checks
    // below. It is null when there is no player spawner or no general lists it.
    const General* friendly = player ? GeneralOf(generals, player) : nullptr;
    // A mission with no generals at all is accepted; the complaint is for one that has generals
    // but leaves the player out.
    if (player && !friendly && !generals.empty())
        problems.push_back("no General lists the PlayerSpawner: the player's plane joins no side "
                           "and nobody targets it");
    for (const MissionUnitSpawner* sp : root.GetComponentsInChildren<MissionUnitSpawner>(true)) {
        // One template with a Junior anywhere in its tree is enough to make the whole spawner
        // count as crewed.
        bool crewed = false;
        for (const Target* t : Made(*sp))
            crewed = crewed || t->gameObject().GetComponentInChildren<Junior>(true);
        if (crewed && !GeneralOf(generals, sp))
            problems.push_back("the spawner \"" + sp->name() +
                               "\" makes crewed units but no General lists it: its pilots and "
                               "crews would never steer or fire");
    }
    // A general sends its planes to its attack point: a point outside a pilot's band sends a
    // plane without a target diving at it and into the ground.
    for (const General* g : generals) {
        const ControlPoint* point = g->attackPoint.get();
        if (!point) continue;
        const float y = point->position().y;
        for (const auto& ref : g->unitSpawners) {
            const auto* sp = dynamic_cast<const MissionUnitSpawner*>(ref.get());
            if (!sp) continue;
            // Each pilot is compared by itself, so one general can give several problems. With a
            // band from 20 to 80 and an attack point at y 5, the pilot is reported.
            for (const Target* t : Made(*sp))
                for (const Pilot* pilot : t->gameObject().GetComponentsInChildren<Pilot>(true))
                    if (!pilot->height.Contain(y))
                        problems.push_back("the General \"" + g->name() + "\" sends " + t->name() +
                                           " to an attack point at y " + std::to_string(y) +
                                           ", outside its pilot's height band");
        }
    }
    for (const SurvivalMission* m : root.GetComponentsInChildren<SurvivalMission>(true))
        for (const auto& ref : m->spawners) {
            const MissionUnitSpawner* sp = ref.get();
            if (!sp) continue;
            // The test for friendly being set is needed: GeneralOf also returns null for a spawner
            // no general lists, and null equal to null would blame such a spawner for being on the
            // player's side.
            if (!sp->transform().IsChildOf(&root.transform()))
                problems.push_back("the survival objective waits for \"" + sp->name() +
                                   "\", which is not under the scenario: it never starts");
            else if (friendly && GeneralOf(generals, sp) == friendly)
                problems.push_back("the survival objective waits for \"" + sp->name() +
                                   "\", a spawner of the player's side: losing them would win");
        }
    // Units that reach a unit box leave the game without being destroyed and stay counted as
    // alive by their spawner: a convoy's spawner must send them all at once.
    for (const UnitBox* box : root.GetComponentsInChildren<UnitBox>(true))
        for (const UnitCountSpawner* sp : root.GetComponentsInChildren<UnitCountSpawner>(true)) {
            // A spawner counts as a convoy for this box when one of its templates is a Unit with
            // the box's own tag.
            bool convoy = false;
            for (const Target* t : Made(*sp))
                convoy = convoy || (t->tag() == box->tag() && dynamic_cast<const Unit*>(t));
            // With a limit of 2 and a count of 6, two units arrive and still fill the limit, so
            // the other four are never sent. A limit equal to the count passes.
            if (convoy && sp->maxUnitLimit < sp->maxUnitCount)
                problems.push_back("the spawner \"" + sp->name() +
                                   "\" sends units to the unit box \"" + box->name() + "\" " +
                                   std::to_string(sp->maxUnitLimit) + " at a time of " +
                                   std::to_string(sp->maxUnitCount) +
                                   ": arrived ones stay counted, so the rest never come");
        }
    // The spawners fed by a trigger are gathered first, because a limit of 0 is right for them and
    // a mistake elsewhere.
    std::vector<const UnitTimeSpawner*> fed;
    for (const WarehouseTrigger* t : root.GetComponentsInChildren<WarehouseTrigger>(true))
        fed.push_back(t->unitTimeSpawner.get());
    for (const SingleUnitSpawner* sp : root.GetComponentsInChildren<SingleUnitSpawner>(true))
        if (sp->maxUnitLimit == 0 &&
            std::find(fed.begin(), fed.end(), dynamic_cast<const UnitTimeSpawner*>(sp)) ==
                fed.end())
            problems.push_back("the spawner \"" + sp->name() +
                               "\" has maxUnitLimit 0 and no WarehouseTrigger feeds it, so it "
                               "never sends a unit");
    for (const BigCannon* c : root.GetComponentsInChildren<BigCannon>(true))
        if (!c->deactivate)
            problems.push_back("the BigCannon \"" + c->name() +
                               "\" must start with deactivate true, or it shells its targets "
                               "behind the objective screen");
}

void MissionScenario::Start() {
    // Every mission records its run and flies its best one's ghost.
    if (!GetComponent<MissionGhost>()) gameObject().AddComponent<MissionGhost>();
    // The HUD's menu button is connected only when there is a pause menu for it to open.
    ScenarioPauseMenu* pauseMenu = ScenarioPauseMenu::Find();
    if (pauseMenu) {
        pauseMenu->Setup(*this);
        if (ScenarioHud* hud = ScenarioHud::Find())
            hud->onMenuButtonClicked.Subscribe(this, &MissionScenario::OnMenuButtonClicked);
    }
    if (Mission* m = mission.get()) {
        m->onCompleted.Subscribe(this, &MissionScenario::OnMissionCompleted);
        m->onFailed.Subscribe(this, &MissionScenario::OnMissionFialed);
    }
    // Subscribed here, well before OnStarted spawns the plane, so that the spawn is heard and the
    // plane's destruction can end the mission.
    if (PlayerSpawner* spawner = playerSpawner.get())
        spawner->onUnitSpawned.Subscribe(this, &MissionScenario::OnPlayerSpawned);
    if (FragsController* frags = FragsController::controller())
        frags->onAddedFragBonus.Subscribe(this, &MissionScenario::OnFrag);
    // Written before the early returns below, so the run report has its fields even when the
    // mission cannot start.
    Report();

    Player* player = Player::Find();
    if (!player) return; // nobody to fly: the mission never starts
    if (PlayerSpawner* spawner = playerSpawner.get()) spawner->SetPlayer(player);

    ScenarioObjectiveScreen* screen = ScenarioObjectiveScreen::Find();
    if (!screen) return;
    screen->setTitle(title);
    screen->setDescription(description);
    // With an empty path or an image that does not load, setImage is not called and the screen
    // keeps the picture it has.
    if (!objectiveImagePath.empty())
        if (auto image = engine::Resources::LoadAsset<engine::Texture>(objectiveImagePath))
            screen->setImage(image);
    // Subscribed before the screen is shown, so the press of start cannot be missed.
    screen->onStarted.Subscribe(this, &MissionScenario::OnStarted);
    screen->Show();
}

void MissionScenario::OnStarted(ScenarioObjectiveScreen&) {
    // A second press (a double click, a key held down) must not bring in a second plane.
    if (missionStarded_) return;
    if (ScenarioTimer* timer = scenarioTimer.get()) timer->pause = false;
    missionStarded_ = true;
    // The listeners are told before the plane is spawned, so a listener must not expect to find
    // the player's plane inside MissionStarted.
    TellListeners(true);
    if (PlayerSpawner* spawner = playerSpawner.get()) spawner->SpawnPlayer(Player::planeType());
}

// Called once for the start and once for the end, and the listeners are looked up anew each time.
// One that becomes active during the mission is therefore told of the end without having been told
// of the start.
void MissionScenario::TellListeners(bool started) {
    // Gathered first: a listener may activate or deactivate objects while it is told.
    for (MissionListener* l : gameObject().GetComponentsInChildren<MissionListener>()) {
        if (started)
            l->MissionStarted();
        else
            l->MissionFinished();
    }
}

void MissionScenario::OnPlayerSpawned(Target& plane) {
    plane.onDestroyed.Subscribe(this, &MissionScenario::OnPlayerDestroyed);
}

// A plane lost after the objective was completed does not turn the victory into a defeat, because
// FinishMission ignores every call after the first.
void MissionScenario::OnPlayerDestroyed(Target& plane) {
    plane.onDestroyed.Unsubscribe(this, &MissionScenario::OnPlayerDestroyed);
    FinishMission(false);
}

void MissionScenario::OnMissionCompleted(Mission&) {
    FinishMission(true);
}

void MissionScenario::OnMissionFialed(Mission&) {
    FinishMission(false);
}

void MissionScenario::OnMenuButtonClicked(ScenarioHud&) {
    if (ScenarioPauseMenu* menu = ScenarioPauseMenu::Find()) menu->Show();
}

// Counts bonuses, not points: each event adds one, whatever its type or value.
void MissionScenario::OnFrag(FragsController::FragType, int) {
    ++frags_;
    Report();
}

void MissionScenario::FinishMission(bool completed) {
    if (finished_) return;
    GameMessenger::Message(completed ? MISSION_COMPLETED : MISSION_FAILED, engine::Vec2{0, 120});
    // Set before the theme is scheduled, since PlayTheme reads it later to choose between victory
    // and defeat.
    missionCompleted_ = completed;
    Invoke("PlayTheme", THEME_DELAY);
    Invoke("Finish", DELAY);
    ScenarioTimer* timer = scenarioTimer.get();
    // The clock is stopped before it is read, so the time added to the total below and the
    // missionTime in the report are the same.
    if (timer) timer->pause = true;
    // Set before the listeners are told, so an end raised by one of them returns at the top.
    // Report also needs it, as it writes missionTime only for a finished mission.
    finished_ = true;
    // A total of 1000 and a timer at 240 give 1240. A scenario without a timer adds 0.
    Game::setTime(Game::time() + (timer ? timer->value() : 0));
    TellListeners(false);
    Report();
}

// Runs 0.1 s before Finish, so the theme has begun when the statistics appear.
void MissionScenario::PlayTheme() {
    if (missionCompleted_)
        SoundManager::PlayVictoryTheme();
    else
        SoundManager::PlayDefeatTheme();
    engine::RunReport::Set("theme", missionCompleted_ ? "victory" : "defeat");
}

// The order matters: the statistics screen stores the result when shown, and those who hear
// onFinished, such as the mission loader, read it back. Without a statistics screen onFinished is
// still raised.
void MissionScenario::Finish() {
    if (ScenarioStatistics* statistics = ScenarioStatistics::Find()) statistics->Show(*this);
    Scenario::Finish();
}

void MissionScenario::OnApplicationPause(bool paused) {
    // Acts on the return to the application, not on leaving it, and leaves a menu that is already
    // open alone.
    if (paused || !missionStarded_ || finished_) return;
    ScenarioPauseMenu* menu = ScenarioPauseMenu::Find();
    if (menu && !menu->shown()) menu->Show();
}

// Nothing here announces a score change, so the score is compared with the last reported one at
// each physics step. Report stores the new value, which keeps the report from being rewritten
// until the score moves again. Points that arrive after the end are still picked up.
void MissionScenario::FixedUpdate() {
    const Player* player = Player::Find();
    if (player && player->score() != reportedScore_) Report();
}

void MissionScenario::Report() {
    const Player* player = Player::Find();
    // Without a player the score is reported as 0.
    reportedScore_ = player ? player->score() : 0;
    engine::RunReport::Set("completed", missionCompleted_);
    engine::RunReport::Set("score", reportedScore_);
    engine::RunReport::Set("frags", frags_);
    if (finished_) {
        const ScenarioTimer* timer = scenarioTimer.get();
        engine::RunReport::Set("missionTime", timer ? timer->value() : 0.0f);
    }
}
