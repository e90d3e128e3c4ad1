// The object pool: first in first out by template name, copies made inactive and named as their
// template, and what happens in a scene without a pool.
#include "core/SceneResources.h"

#include "core/BufferingElements.h"
#include "core/SpareCopies.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/RunReport.h"
#include "engine/physics/SphereCollider.h"
#include "support/RuntimeFixture.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::Vec3;

namespace {

std::vector<std::string> g_log;

// Records its callbacks, so a test sees whether a pool copy ran anything.
class PoolProbe : public engine::Behaviour {
    SKY_COMPONENT(PoolProbe, engine::Behaviour)
public:
    void Awake() override { g_log.push_back("created"); }
    void OnEnable() override {
        g_log.push_back("enabled@" + std::to_string(transform().position().z));
    }
};

SKY_REFLECT(PoolProbe) {}

// Counts what it was asked to make ahead of time.
class PrepareProbe : public engine::Behaviour {
    SKY_COMPONENT(PrepareProbe, engine::Behaviour)
public:
    int prepared = 0;
    void PrepareAhead() override { ++prepared; }
};

SKY_REFLECT(PrepareProbe) {}

class SceneResourcesTest : public RuntimeFixture {
protected:
    void SetUp() override {
        g_log.clear();
        pool = Make("Pool")->AddComponent<SceneResources>();
        shell = rt.CreateTemplateObject("Shell");
        shell->AddComponent<PoolProbe>();
        bomb = rt.CreateTemplateObject("Bomb");
    }
    SceneResources* pool = nullptr;
    GameObject* shell = nullptr;
    GameObject* bomb = nullptr;
    engine::Quat none = engine::math::Identity();
};

TEST_F(SceneResourcesTest, NewCopiesAreInactiveNamedAsTheTemplateAndRunNothing) {
    ASSERT_EQ(SceneResources::current(), pool);
    GameObject* a = SceneResources::Pop(*shell, {0, 2, 5}, none);
    EXPECT_EQ(a->name(), "Shell");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(g_log.empty());
    a->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"created", "enabled@5.000000"}));
}

TEST_F(SceneResourcesTest, PushThenPopReturnsTheSameObjectMovedAndStillInactive) {
    GameObject* a = SceneResources::Pop(*shell, {0, 0, 0}, none);
    SceneResources::Push(a);
    engine::Quat turned = engine::math::Euler(0, 90, 0);
    GameObject* b = SceneResources::Pop(*shell, {1, 2, 3}, turned);
    EXPECT_EQ(b, a);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_NEAR(glm::distance(b->transform().position(), Vec3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(engine::math::Angle(b->transform().rotation(), turned), 0, 1e-3f);
}

TEST_F(SceneResourcesTest, QueuesAreFirstInFirstOutPerTemplateName) {
    GameObject* s1 = SceneResources::Pop(*shell, {}, none);
    GameObject* s2 = SceneResources::Pop(*shell, {}, none);
    GameObject* b1 = SceneResources::Pop(*bomb, {}, none);
    SceneResources::Push(s1);
    SceneResources::Push(b1);
    SceneResources::Push(s2);
    EXPECT_EQ(SceneResources::Pop(*bomb, {}, none), b1);
    EXPECT_EQ(SceneResources::Pop(*shell, {}, none), s1);
    EXPECT_EQ(SceneResources::Pop(*shell, {}, none), s2);
    GameObject* fresh = SceneResources::Pop(*shell, {}, none); // queue empty: a new copy
    EXPECT_NE(fresh, s1);
    EXPECT_NE(fresh, s2);
    EXPECT_EQ(fresh->name(), "Shell");
}

TEST_F(SceneResourcesTest, BufferingFillsThePoolAtStartWithoutRunningAnything) {
    GameObject* holder = Make("Buffer");
    holder->transform().setPosition({0, 0, 7});
    auto* buffering = holder->AddComponent<BufferingElements>();
    buffering->elements = {shell, nullptr, bomb};
    buffering->count = 2;
    Frames(1);
    EXPECT_TRUE(g_log.empty());
    ASSERT_EQ(pool->resources["Shell"].size(), 2u);
    ASSERT_EQ(pool->resources["Bomb"].size(), 2u);
    GameObject* first = pool->resources["Shell"].front().get();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FLOAT_EQ(first->transform().position().z, 7);
    EXPECT_EQ(SceneResources::Pop(*shell, {}, none), first);
}

TEST_F(SceneResourcesTest, CountsTheCopiesMadeAndReportsTheLargestPoolOfTheRun) {
    engine::RunReport::Clear();
    // Shells given back are reused: one copy however many are fired; bombs kept are not.
    for (int i = 0; i < 5; ++i)
        SceneResources::Push(SceneResources::Pop(*shell, {}, none));
    for (int i = 0; i < 3; ++i)
        SceneResources::Pop(*bomb, {}, none);
    EXPECT_EQ(pool->copiesMade["Shell"], 1);
    EXPECT_EQ(pool->copiesMade["Bomb"], 3);
    EXPECT_EQ(engine::RunReport::fields()["largestPool"],
              nlohmann::json({{"name", "Bomb"}, {"copies", 3}}));

    // A later scene's pool with fewer copies leaves the run's largest as it was.
    rt.Destroy(&pool->gameObject());
    Frames(1);
    Make("Pool2")->AddComponent<SceneResources>();
    SceneResources::Pop(*shell, {}, none);
    EXPECT_EQ(engine::RunReport::fields()["largestPool"]["name"], "Bomb");
    engine::RunReport::Clear();
}

TEST_F(SceneResourcesTest, DestroyedPoolIsNoLongerCurrent) {
    rt.Destroy(&pool->gameObject());
    Frames(1);
    EXPECT_EQ(SceneResources::current(), nullptr);
    // A later pool becomes current, and destroying an older one would not clear it.
    auto* second = Make("Pool2")->AddComponent<SceneResources>();
    EXPECT_EQ(SceneResources::current(), second);
}

TEST_F(SceneResourcesTest, WithoutAPoolPopCopiesAndPushDestroys) {
    rt.Destroy(&pool->gameObject());
    Frames(1);
    GameObject* a = SceneResources::Pop(*shell, {0, 0, 4}, none);
    EXPECT_EQ(a->name(), "Shell");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(SceneResources::Buffer(*shell, {}, none), nullptr);
    engine::Ref<GameObject> ref = a;
    SceneResources::Push(a);
    Frames(1);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_NE(SceneResources::Pop(*shell, {}, none), nullptr);
}

TEST_F(SceneResourcesTest, QueuedObjectDestroyedElsewhereIsSkipped) {
    GameObject* a = SceneResources::Pop(*shell, {}, none);
    GameObject* b = SceneResources::Pop(*shell, {}, none);
    SceneResources::Push(a);
    SceneResources::Push(b);
    rt.Destroy(a);
    EXPECT_EQ(SceneResources::Pop(*shell, {}, none), b); // a is going: not handed out
}

// --- spares: copies made at load, kept out of the scene until a queue runs empty -----------------

std::vector<std::string> RootNames(engine::Runtime& rt) {
    std::vector<std::string> names;
    for (GameObject* r : rt.activeScene().roots)
        names.push_back(r->name());
    return names;
}

TEST_F(SceneResourcesTest, SparesWaitOutsideTheSceneUncountedAndRunNothing) {
    engine::RunReport::Clear();
    const std::vector<std::string> before = RootNames(rt);
    ASSERT_EQ(SceneResources::AddSpares(*shell, 2), 2);
    EXPECT_EQ(pool->sparesLeft(*shell), 2u);
    EXPECT_EQ(RootNames(rt), before); // not in the scene's hierarchy
    EXPECT_EQ(pool->copiesMade["Shell"], 0);
    EXPECT_FALSE(engine::RunReport::fields().contains("largestPool"));
    bool seen = false;
    rt.ForEachInHierarchyOrder([&](GameObject& o) { return !(seen = o.name() == "Shell"); });
    EXPECT_FALSE(seen);
    Frames(2);
    EXPECT_TRUE(g_log.empty());
    engine::RunReport::Clear();
}

TEST_F(SceneResourcesTest, ASpareIsTakenOnlyWhenTheQueueIsEmptyAndJoinsTheRootsLast) {
    engine::RunReport::Clear();
    GameObject* queued = SceneResources::Pop(*shell, {}, none);
    SceneResources::Push(queued);
    SceneResources::AddSpares(*shell, 1);
    EXPECT_EQ(SceneResources::Pop(*shell, {}, none), queued); // the queue first
    Make("MadeMeanwhile");
    GameObject* spare = SceneResources::Pop(*shell, {0, 2, 5}, none);
    EXPECT_EQ(pool->sparesLeft(*shell), 0u);
    EXPECT_EQ(spare->name(), "Shell");
    EXPECT_FALSE(spare->activeSelf());
    EXPECT_EQ(rt.activeScene().roots.back(), spare);
    EXPECT_EQ(pool->copiesMade["Shell"], 2); // counted when taken, as a new copy would be
    EXPECT_EQ(engine::RunReport::fields()["largestPool"],
              nlohmann::json({{"name", "Shell"}, {"copies", 2}}));
    EXPECT_TRUE(g_log.empty());
    spare->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"created", "enabled@5.000000"}));
    // Spent: the next pop with an empty queue makes a copy.
    GameObject* fresh = SceneResources::Pop(*shell, {}, none);
    EXPECT_NE(fresh, spare);
    EXPECT_EQ(pool->copiesMade["Shell"], 3);
    engine::RunReport::Clear();
}

// Contacts are ordered by collider ids, which follow creation: a spare taken must order after a
// collider made while it waited, as a copy made at that moment would.
TEST_F(SceneResourcesTest, ATakenSparesCollidersOrderAfterThoseMadeWhileItWaited) {
    GameObject* child = rt.CreateObject("Fuse");
    child->AddComponent<engine::SphereCollider>();
    child->transform().SetParent(&shell->transform(), false);
    shell->AddComponent<engine::SphereCollider>();
    SceneResources::AddSpares(*shell, 1);
    auto* meanwhile = Make("Meanwhile")->AddComponent<engine::SphereCollider>();
    GameObject* spare = SceneResources::Pop(*shell, {}, none);
    auto* root = spare->GetComponent<engine::SphereCollider>();
    auto* fuse =
        spare->transform().children().at(0)->gameObject().GetComponent<engine::SphereCollider>();
    EXPECT_GT(root->colliderId(), meanwhile->colliderId());
    // The copy's own order is kept: components in hierarchy order.
    EXPECT_GT(fuse->colliderId(), root->colliderId());
}

TEST_F(SceneResourcesTest, SparesAreOnlyForTemplatesAndGoWithTheirPool) {
    GameObject* sceneObject = Make("Crate");
    EXPECT_EQ(SceneResources::AddSpares(*sceneObject, 3), 0);
    auto* spares = Make("Spares")->AddComponent<SpareCopies>();
    spares->elements = {shell, nullptr, sceneObject};
    spares->count = 2;
    Frames(1);
    EXPECT_EQ(pool->sparesLeft(*shell), 2u);
    EXPECT_EQ(pool->sparesLeft(*sceneObject), 0u);
    const size_t templates = rt.templateStore().roots.size();
    rt.Destroy(&pool->gameObject());
    Frames(1);
    EXPECT_EQ(rt.templateStore().roots.size(), templates - 2);
    // Without a pool there is nothing to keep them for.
    EXPECT_EQ(SceneResources::AddSpares(*shell, 1), 0);
}

TEST_F(SceneResourcesTest, CopiesMadeAheadOfPlayArePreparedAndThoseMadeInPlayAreNot) {
    GameObject* part = rt.CreateTemplateObject("Part");
    part->AddComponent<PrepareProbe>();
    part->transform().SetParent(&shell->transform(), false);
    auto prepared = [](GameObject* copy) {
        return copy->transform()
            .children()
            .at(0)
            ->gameObject()
            .GetComponent<PrepareProbe>()
            ->prepared;
    };
    GameObject* buffered = SceneResources::Buffer(*shell, {}, none);
    SceneResources::AddSpares(*shell, 1);
    EXPECT_EQ(prepared(buffered), 1);                              // children too
    EXPECT_EQ(prepared(SceneResources::Pop(*shell, {}, none)), 1); // the buffered one
    EXPECT_EQ(prepared(SceneResources::Pop(*shell, {}, none)), 1); // the spare
    EXPECT_EQ(prepared(SceneResources::Pop(*shell, {}, none)), 0); // made now: wakes as always
    EXPECT_TRUE(g_log.empty());
}

} // namespace
