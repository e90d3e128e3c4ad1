// A unit's view and its clips: which clip each call plays, the gun's ring of sound sources,
// the random shot sound, the swinging parts, the explosions taken from the pool, and the effect
// that gives itself back. Empty clip lists are refused by the data checker and stay silent at
// run time.
#include "combat/UnitView.h"

#include "WeaponsFixture.h"
#include "combat/AutoRemoveEffect.h"
#include "combat/CannonFireAnimationClip.h"
#include "combat/EngineExploseClip.h"
#include "combat/FireAnimationClip.h"
#include "combat/PlaneExploseClip.h"
#include "combat/RunAnimationClip.h"
#include "combat/SelfRotateAnimation.h"
#include "combat/SoundFireAnimationClip.h"
#include "combat/UnitExploseClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <memory>

namespace {

using engine::Vec3;

// Counts calls instead of animating. Two of these on one object stand for different roles, so the
// counters show which role the view picked for each call.
class ViewTallyClip : public UnitAnimationClip {
    SKY_COMPONENT(ViewTallyClip, UnitAnimationClip)
public:
    int plays = 0, stops = 0;
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
};
SKY_REFLECT(ViewTallyClip) {}

// Play() does not call the base, so no sprite runs and a test needs no sprite data. The count
// alone proves that a shot reached the flash.
class TallyFlash : public SpriteAnimation {
    SKY_COMPONENT(TallyFlash, SpriteAnimation)
public:
    int plays = 0;
    void Play() override { ++plays; }
};
SKY_REFLECT(TallyFlash) {}

class TallyRecoil : public RecoilAnimation {
    SKY_COMPONENT(TallyRecoil, RecoilAnimation)
public:
    int plays = 0;
    void Play() override { ++plays; }
};
SKY_REFLECT(TallyRecoil) {}

// The samples are all zero, since tests tell clips apart by pointer and not by content. The frame
// count matters where voices must still be sounding when they are looked at: such tests pass
// thousands of frames.
std::shared_ptr<engine::AudioClip> Clip(int frames) {
    return std::make_shared<engine::AudioClip>(1, 8000, std::vector<int16_t>(frames, 0));
}

class UnitViewTest : public WeaponsTest {
protected:
    // The cast is unchecked: it holds only while the fixture's runtime is set up with a
    // NullAudioDevice. A different device there would make every voice check in these tests
    // undefined behaviour.
    engine::NullAudioDevice& device() {
        return static_cast<engine::NullAudioDevice&>(rt.Service<engine::AudioWorld>().device());
    }
    // The clip of every voice started since `before`, in start order.
    std::vector<const engine::AudioClip*> StartedSince(uint64_t before) {
        // Only voices the device still holds can be seen here, so one that was cut off is missing
        // from the result even though it started after `before`. Use device().starts() to count
        // starts, and this to see what is still sounding.
        std::vector<std::pair<uint64_t, const engine::AudioClip*>> started;
        for (auto& [id, v] : device().voices())
            if (v.startSerial > before) started.push_back({v.startSerial, v.clip.get()});
        // Pairs compare by serial first, which puts the voices in start order whatever order the
        // device's container yields them in.
        std::sort(started.begin(), started.end());
        std::vector<const engine::AudioClip*> clips;
        for (auto& s : started)
            clips.push_back(s.second);
        return clips;
    }
    // A gun object with a fire clip; fields set before the clip starts.
    FireAnimationClip* Gun(int sources, std::vector<std::shared_ptr<engine::AudioClip>> clips,
                           bool host = true) {
        engine::GameObject* o = Object("Gun");
        auto* clip = o->AddComponent<FireAnimationClip>();
        // Without a host the field stays unset, which is the gun that is silent by design.
        if (host) clip->audioSourceObject = o;
        clip->audioSourceCount = sources;
        clip->clips = std::move(clips);
        Frame(); // before its first frame: the ring is made
        return clip;
    }
};

// --- the view ---------------------------------------------------------------------------

TEST_F(UnitViewTest, ViewPlaysTheClipOfEachCallAndSkipsMissingOnes) {
    engine::GameObject* o = Object("View");
    auto* view = o->AddComponent<UnitView>();
    auto* fire = o->AddComponent<ViewTallyClip>();
    auto* move = o->AddComponent<ViewTallyClip>();
    view->fireClip = fire;
    view->moveClip = move;
    view->Fire();
    view->Move();
    // Stop() goes to the move clip alone. A shot already playing is left to finish, hence the zero
    // in fire->stops below.
    view->Stop();
    view->Explode(); // no explode clip: the unit vanishes silently
    EXPECT_EQ(fire->plays, 1);
    EXPECT_EQ(fire->stops, 0);
    EXPECT_EQ(move->plays, 1);
    EXPECT_EQ(move->stops, 1);
}

// --- the gun's ring of sound sources -------------------------------------------------------

TEST_F(UnitViewTest, RingSourcesTakeClipsInTurnAndAre3DWithinTwentyUnits) {
    auto a = Clip(100), b = Clip(200);
    FireAnimationClip* gun = Gun(3, {a, b});
    auto sources = gun->gameObject().GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    // Source i takes clip i modulo the clip count: with two clips, sources 0, 1 and 2 get a, b and
    // a again.
    const engine::AudioClip* expected[] = {a.get(), b.get(), a.get()};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sources[i]->clip.get(), expected[i]) << i;
        EXPECT_FLOAT_EQ(sources[i]->volume, 0.6f);
        EXPECT_EQ(sources[i]->priority, 124);
        EXPECT_FALSE(sources[i]->playOnAwake);
        EXPECT_TRUE(sources[i]->linearRolloff);
        EXPECT_FLOAT_EQ(sources[i]->minDistance, 0);
        EXPECT_FLOAT_EQ(sources[i]->maxDistance, 20);
        EXPECT_FALSE(sources[i]->isPlaying()); // nothing plays before the first shot
    }
}

TEST_F(UnitViewTest, FourthShotReusesTheFirstSourceAndFlashesEveryTime) {
    // The clips are long and no frame runs between the shots, so the first voice is still sounding
    // when the fourth shot comes round to its source.
    auto a = Clip(8000), b = Clip(8000), c = Clip(8000);
    FireAnimationClip* gun = Gun(3, {a, b, c});
    auto* flash = gun->gameObject().AddComponent<TallyFlash>();
    gun->spriteAnimation = flash;
    // Read after Gun() has run its frame, so that a start during set-up would not be counted as a
    // shot.
    uint64_t before = device().starts();
    for (int shot = 0; shot < 4; ++shot)
        gun->Play();
    EXPECT_EQ(flash->plays, 4);
    // Sources 0, 1, 2 started; the fourth shot restarted source 0, whose old voice stopped.
    EXPECT_EQ(StartedSince(before),
              (std::vector<const engine::AudioClip*>{b.get(), c.get(), a.get()}));
    // The index names the source for the next shot. Four shots on three sources move it 0, 1, 2, 0
    // and leave it at 1.
    EXPECT_EQ(gun->clipIndex, 1);
}

TEST_F(UnitViewTest, SilentGunsMakeNoSourcesAndStillFlash) {
    struct Case {
        const char* what;
        int sources;
        bool host;
        bool withClips;
    } cases[] = {
        {"no host object", 3, false, true},
        {"no clips (bad data, refused by the checker)", 3, true, false},
        {"no sources", 0, true, true},
        {"a negative count (bad data)", -2, true, true},
    };
    // Each case builds its own gun and takes its own starting count, so objects left over from
    // earlier cases do not disturb the checks.
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        if (c.withClips) clips = {Clip(100)};
        FireAnimationClip* gun = Gun(c.sources, clips, c.host);
        auto* flash = gun->gameObject().AddComponent<TallyFlash>();
        gun->spriteAnimation = flash;
        uint64_t before = device().starts();
        gun->Play();
        gun->Play();
        // Whatever rules the ring out, the count itself is set to 0: 3 without a host, 3 without
        // clips and -2 all end there. After that the count can be relied on to match the sources
        // that exist.
        EXPECT_EQ(gun->audioSourceCount, 0) << c.what;
        EXPECT_TRUE(gun->gameObject().GetComponents<engine::AudioSource>().empty()) << c.what;
        EXPECT_EQ(device().starts(), before) << c.what;
        // The flash does not depend on the ring, so both shots show even though neither makes a
        // sound.
        EXPECT_EQ(flash->plays, 2) << c.what;
    }
}

TEST_F(UnitViewTest, CheckerRefusesARingWithNothingToPlay) {
    engine::GameObject* o = Object("Gun");
    auto* gun = o->AddComponent<FireAnimationClip>();
    // The clip list is asked for only once a host is set. The same empty list that passes here
    // becomes a problem two lines further on.
    EXPECT_TRUE(Problems(*gun).empty()); // silent by design: no host
    gun->audioSourceObject = o;
    auto problems = Problems(*gun);
    ASSERT_EQ(problems.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test: the message must open with the field's name. Any other text gives npos, which is not
    // 0.
    EXPECT_EQ(problems[0].rfind("clips:", 0), 0u) << problems[0];
    gun->clips = {Clip(10)};
    EXPECT_TRUE(Problems(*gun).empty());
    // The clips are valid by now, so the single problem must come from the count.
    gun->audioSourceCount = -1;
    ASSERT_EQ(Problems(*gun).size(), 1u);
    EXPECT_EQ(Problems(*gun)[0].rfind("audioSourceCount:", 0), 0u);
}

// --- cannon and random shot sounds ----------------------------------------------------------

TEST_F(UnitViewTest, CannonShotKicksAndSoundsWhenEachIsSet) {
    engine::GameObject* o = Object("Cannon");
    auto* clip = o->AddComponent<CannonFireAnimationClip>();
    clip->Play(); // neither set: nothing to do, nothing breaks
    auto* recoil = o->AddComponent<TallyRecoil>();
    auto* source = o->AddComponent<engine::AudioSource>();
    // With play-on-awake off, the isPlaying() check at the end can be satisfied only by the clip's
    // own Play().
    source->playOnAwake = false;
    source->clip = Clip(8000);
    clip->recoilAnimation = recoil;
    clip->audioSource = source;
    clip->Play();
    // One and not two: the first Play() came before the recoil was assigned. The fields are read
    // at each shot, so they may be filled in later.
    EXPECT_EQ(recoil->plays, 1);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(UnitViewTest, RandomShotSoundOverlapsAndCoversEveryClip) {
    engine::GameObject* o = Object("Rifle");
    auto* source = o->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* clip = o->AddComponent<SoundFireAnimationClip>();
    clip->audioSource = source;
    // Long clips and no frames between the shots keep all sixty voices alive at once, so a voice
    // that had been cut off would show as a smaller count.
    std::vector<std::shared_ptr<engine::AudioClip>> clips = {Clip(80000), Clip(80000), Clip(80000)};
    clip->clips = clips;
    // A fixed seed gives the same picks on every run, so the check that each clip turns up cannot
    // fail by chance. Sixty picks among three clips leave ample room for all of them.
    engine::Random::Seed(7);
    uint64_t before = device().starts();
    for (int i = 0; i < 60; ++i)
        clip->Play();
    auto started = StartedSince(before);
    EXPECT_EQ(started.size(), 60u); // one-shots: none cut off an earlier one
    for (auto& c : clips)
        EXPECT_NE(std::count(started.begin(), started.end(), c.get()), 0);
    // isPlaying() speaks for the source's own clip and not for one-shots, so it stays false while
    // sixty of them sound.
    EXPECT_FALSE(source->isPlaying()); // the source's own clip is untouched
}

TEST_F(UnitViewTest, RandomShotSoundWithNothingToPickIsSilentAndDrawsNothing) {
    engine::GameObject* o = Object("Rifle");
    auto* source = o->AddComponent<engine::AudioSource>();
    auto* clip = o->AddComponent<SoundFireAnimationClip>();
    clip->audioSource = source;
    auto problems = Problems(*clip);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("clips:", 0), 0u) << problems[0];

    engine::Random::Seed(3);
    // Records the first value after this seed, then seeds again to rewind. If Play() drew even one
    // number, the NextBits() at the end would return the second value and differ.
    uint32_t expected = engine::Random::NextBits();
    engine::Random::Seed(3);
    uint64_t before = device().starts();
    clip->Play();
    EXPECT_EQ(device().starts(), before);
    EXPECT_EQ(engine::Random::NextBits(), expected); // the shared sequence is not disturbed
}

// --- swinging parts --------------------------------------------------------------------------

class RunClipTest : public UnitViewTest {
protected:
    // Builds legs that are separate objects without a parent, so their forward in world space
    // depends on the clip alone.
    void SetUp() override {
        UnitViewTest::SetUp();
        engine::GameObject* o = Object("Legs");
        rightLeg = &Object("Right")->transform();
        leftLeg = &Object("Left")->transform();
        clip = o->AddComponent<RunAnimationClip>();
        clip->right = rightLeg;
        clip->left = leftLeg;
        clip->angle = 30;
        clip->speed = 2; // a full swing every second
        // The swing's two end directions are worked out from the fields by the time this frame is
        // over, so the legs and the angle must be set before it.
        Frame();
    }
    // The part's forward as an angle about x from +z, positive toward -y (nose down).
    static float Pitch(engine::Transform* t) {
        // Ignores x, so the angle is right only for a part that turns about the x axis. A forward
        // of (0, -0.5, 0.866) gives atan2(0.5, 0.866), or +30 degrees.
        Vec3 f = t->forward();
        return std::atan2(-f.y, f.z) * 180.0f / 3.14159265f;
    }
    engine::Transform* rightLeg = nullptr;
    engine::Transform* leftLeg = nullptr;
    RunAnimationClip* clip = nullptr;
};

TEST_F(RunClipTest, EndsAreTheForwardTurnedBothWaysAboutWorldX) {
    // Turning +z by 30 degrees about x gives y = -sin 30 = -0.5 and z = cos 30 = 0.866. The left
    // end uses -30, which only changes the sign of y.
    EXPECT_NEAR(clip->vectorRight.y, -0.5f, 1e-4);
    EXPECT_NEAR(clip->vectorRight.z, 0.8660f, 1e-4);
    EXPECT_NEAR(clip->vectorLeft.y, 0.5f, 1e-4);
    EXPECT_NEAR(clip->vectorLeft.z, 0.8660f, 1e-4);
    EXPECT_FALSE(clip->isPlaying);
}

TEST_F(RunClipTest, PartsSwingAgainstEachOtherByTheGameClock) {
    clip->Play();
    // Forty steps of 0.02 s are 0.8 s, while the swing reverses every 0.5 s, so the run is sure to
    // include a turning point.
    for (int i = 0; i < 40; ++i) {
        Frame();
        // The phase comes from the absolute game time and not from the moment of Play(). At 0.25 s
        // it is 0.5 (level), at 0.5 s it is 1 (+30 for the right part), and at 1 s it is back to 0
        // (-30).
        float p = engine::math::PingPong(engine::Time::time() * 2, 1);
        float expected = -30 + 60 * p; // right goes from vectorLeft (-30) to vectorRight (+30)
        // The tight tolerance asks for equal angles in equal times. A straight lerp between the
        // end vectors would fail it: at phase 0.25 it gives about -16.1 degrees where -15 is
        // expected.
        ASSERT_NEAR(Pitch(rightLeg), expected, 1e-2) << "frame " << i;
        ASSERT_NEAR(Pitch(leftLeg), -expected, 1e-2) << "frame " << i;
    }
}

TEST_F(RunClipTest, StoppedMidSwingThePartsStayUntilItPlaysAgain) {
    clip->Play();
    Frames(7);
    float right = Pitch(rightLeg), left = Pitch(leftLeg);
    ASSERT_GT(std::abs(right), 1.0f); // really in mid-swing
    clip->Stop();
    Frames(10);
    EXPECT_FLOAT_EQ(Pitch(rightLeg), right);
    EXPECT_FLOAT_EQ(Pitch(leftLeg), left);
    clip->Play();
    Frame();
    // Eleven steps have passed since the pose was held. Because the phase follows the clock, the
    // part takes up the clock's current angle and does not carry on from where it stopped.
    EXPECT_NE(Pitch(rightLeg), right);
}

// Switching the object off and on drops the playing state, so whoever shows it again must also
// call Play() again.
TEST_F(RunClipTest, ReEnablingStopsTheSwing) {
    clip->Play();
    clip->gameObject().SetActive(false);
    clip->gameObject().SetActive(true);
    EXPECT_FALSE(clip->isPlaying);
}

// --- explosions as separate pooled objects ------------------------------------------------

TEST_F(UnitViewTest, ExplodeClipsTakeTheirObjectFromThePoolAtTheClipsPlace) {
    // A unit whose view is a child: the unit is deactivated before its clip plays.
    engine::GameObject* unit = Object("Unit", {0, 2, 7});
    engine::GameObject* look = Object("Look");
    look->transform().SetParent(&unit->transform(), false);
    look->transform().setLocalPosition({0, 1, 0});
    // The look sits straight above the unit, so turning the unit about y does not move it: (0, 2,
    // 7) plus (0, 1, 0) is the (0, 3, 7) expected below. The half turn itself must reach the
    // explosion through the child's world rotation.
    unit->transform().setRotation(engine::math::Euler(0, 180, 0));

    engine::GameObject* blastT = rt.CreateTemplateObject("Blast");
    auto* effect = blastT->AddComponent<Effect>();
    engine::GameObject* wreckT = rt.CreateTemplateObject("Wreck");
    auto* wreck = wreckT->AddComponent<FalldownAnimation>();
    engine::GameObject* debrisT = rt.CreateTemplateObject("Debris");
    auto* debris = debrisT->AddComponent<UnitExplosionAnimation>();

    auto* engineClip = look->AddComponent<EngineExploseClip>();
    engineClip->effect = effect;
    auto* planeClip = look->AddComponent<PlaneExploseClip>();
    planeClip->falldownAnimation = wreck;
    auto* unitClip = look->AddComponent<UnitExploseClip>();
    unitClip->unitExplosionAnimation = debris;
    UnitAnimationClip* clips[] = {engineClip, planeClip, unitClip};
    const char* names[] = {"Blast", "Wreck", "Debris"};

    // The clips have to work on an inactive object. What they show must also not hang below the
    // unit, or it would be inactive in the hierarchy too and fail the check below.
    unit->SetActive(false);
    for (UnitAnimationClip* c : clips)
        c->Play();
    for (const char* name : names) {
        engine::GameObject* shown = nullptr;
        // Effects, wrecks and debris can all be found as AObject, so one search by name serves the
        // three kinds.
        for (AObject* a : rt.FindObjectsOfType<AObject>())
            if (a->gameObject().name() == name) shown = &a->gameObject();
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_TRUE(shown->activeInHierarchy()) << name;
        EXPECT_TRUE(engine::math::Approximately(shown->transform().position(), Vec3(0, 3, 7)))
            << name;
        EXPECT_NEAR(
            engine::math::Angle(shown->transform().rotation(), engine::math::Euler(0, 180, 0)), 0,
            1e-3)
            << name;
    }
}

TEST_F(UnitViewTest, ExplodeClipsWithoutTheirObjectAreRefusedAndDoNothing) {
    engine::GameObject* o = Object("Look");
    UnitAnimationClip* clips[] = {o->AddComponent<EngineExploseClip>(),
                                  o->AddComponent<PlaneExploseClip>(),
                                  o->AddComponent<UnitExploseClip>()};
    // Matched to the clips by index, so both arrays must keep the same order.
    const char* fields[] = {"effect:", "falldownAnimation:", "unitExplosionAnimation:"};
    // Compared again after the loop: a clip without its object must neither take nor create
    // anything.
    size_t before = rt.FindObjectsOfType<AObject>().size();
    for (int i = 0; i < 3; ++i) {
        clips[i]->Play();
        auto problems = Problems(*clips[i]);
        ASSERT_EQ(problems.size(), 1u) << fields[i];
        EXPECT_EQ(problems[0].rfind(fields[i], 0), 0u) << problems[0];
    }
    EXPECT_EQ(rt.FindObjectsOfType<AObject>().size(), before);
}

// --- effects that give themselves back ----------------------------------------------------

TEST_F(UnitViewTest, AutoRemoveEffectGoesBackAfterItsDelayEachTimeItIsShown) {
    engine::GameObject* t = rt.CreateTemplateObject("Boom");
    auto* boom = t->AddComponent<AutoRemoveEffect>();
    boom->delay = 0.1f; // five steps of 0.02 s: gone at the sixth
    // The second round reuses the object from the first, so its delay must start afresh on each
    // showing. A timer left run out would remove it before the five frames are over.
    for (int round = 0; round < 2; ++round) {
        Effect* shown = boom->Instantiate({0, 1, 2}, engine::math::Identity());
        ASSERT_NE(shown, nullptr);
        Frames(5);
        EXPECT_EQ(Shown("Boom"), 1u) << "round " << round;
        Frames(1);
        EXPECT_EQ(Shown("Boom"), 0u) << "round " << round;
        EXPECT_EQ(Idle("Boom"), 1u) << "round " << round; // one object, reused
    }
}

TEST_F(UnitViewTest, EffectGivenBackTwiceIsQueuedOnce) {
    Effect* t = EffectTemplate("Puff");
    Effect* a = t->Instantiate({}, engine::math::Identity());
    a->Remove();
    // The second call must leave the queue alone. With the same effect queued twice, both
    // Instantiate() calls below would hand out one object to two owners.
    a->Remove();
    EXPECT_EQ(SceneResources::current()->resources["Puff"].size(), 1u);
    Effect* b = t->Instantiate({}, engine::math::Identity());
    // The queue was emptied by the call before, so this one has to make a new object.
    Effect* c = t->Instantiate({}, engine::math::Identity());
    EXPECT_EQ(b, a);
    EXPECT_NE(c, a); // not handed out a second time
}

// --- a spinning part -------------------------------------------------------------------------

TEST_F(UnitViewTest, ASpinningPartStartsLevelAndTurnsItsRateEveryStep) {
    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        engine::GameObject* o = Object("Propeller");
        // Kept inactive until the tilt, rate and flag are set, because the reset happens on
        // enabling.
        o->SetActive(false);
        o->transform().setLocalRotation(engine::math::Euler(0, 0, 45));
        auto* spin = o->AddComponent<SelfRotateAnimation>();
        spin->rotate = {0, 0, 500};
        spin->resetLocalRotation = reset;
        o->SetActive(true);
        float start = reset ? 0 : 45;
        // No frame has run yet, so the reset to level must come from enabling itself and not from
        // the first step.
        EXPECT_NEAR(o->transform().localEulerAngles().z, start, 1e-3f);
        Frames(3); // three steps of 0.02 s
        // 500 degrees per second over 0.02 s is 10 per step, so three steps add 30: the part ends
        // at 30 after a reset and at 75 without one.
        EXPECT_NEAR(o->transform().localEulerAngles().z, start + 30, 1e-2f);
    }
}

} // namespace
