// The sky's dressing: the cloud stream's fill, entries and steady density, clouds reused from
// the pool, generators that could never stream; the parallax layers; the scenery scatter.
#include "core/SceneResources.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "support/RuntimeFixture.h"
#include "text/PlaneEditor.h"
#include "world/CloudGenerator.h"
#include "world/Landscape.h"
#include "world/ParallaxEffect.h"
#include "world/SceneObjectGenerator.h"

namespace {

using engine::Vec3;

class CloudsTest : public RuntimeFixture {
protected:
    // The seed makes each test's random choices repeatable. The pool object has to exist before
    // clouds are taken or counted, since AllClouds reads it through SceneResources::current().
    CloudsTest() {
        engine::Random::Seed(11);
        Make("Pool")->AddComponent<SceneResources>();
    }
    // Builds a cloud template with its references wired by hand. The quarter turn about y is what
    // the copies are expected to keep when they are placed.
    Cloud* MakeCloudTemplate(const std::string& name) {
        engine::GameObject* t = rt.CreateTemplateObject(name);
        t->transform().setRotation(engine::math::Euler(0, 90, 0));
        t->AddComponent<engine::MeshFilter>();
        auto* renderer = t->AddComponent<engine::MeshRenderer>();
        auto* editor = t->AddComponent<PlaneEditor>();
        editor->sizeSource = {3, 1.5f};
        auto* cloud = t->AddComponent<Cloud>();
        cloud->planeEditor = editor;
        cloud->meshRenderer = renderer;
        return cloud;
    }
    // A stream westward (-z) through a box `length` long, entering at z = 0.
    CloudGenerator* MakeGenerator(float length, float density, Interval force) {
        engine::GameObject* o = Make("Clouds");
        // Left inactive so that a test can still change fields or validate the generator. Nothing
        // streams until the caller activates the object.
        o->SetActive(false);
        auto* g = o->AddComponent<CloudGenerator>();
        g->prefabs = {MakeCloudTemplate("CloudA"), MakeCloudTemplate("CloudB")};
        // The box is centred on the generator across the stream, so x stays within 3 and y within
        // 4 of it, while the length counts from the entry side.
        g->area = {6, 8, length};
        g->direction = {0, 0, -1};
        g->force = force;
        g->alpha = {0.5f, 0.8f};
        g->density = density;
        return g;
    }
    // Lists the clouds in play. Those waiting in the pool are not among them, which is why
    // AllClouds can add the two counts without counting a cloud twice.
    std::vector<Cloud*> Shown() {
        std::vector<Cloud*> shown;
        for (Cloud* c : rt.FindObjectsOfType<Cloud>())
            shown.push_back(c);
        return shown;
    }
    size_t AllClouds() { // active or pooled
        size_t n = 0;
        // The pool keeps one queue per name, so the spares of both templates are summed.
        for (const auto& [name, queue] : SceneResources::current()->resources)
            n += queue.size();
        return n + Shown().size();
    }
};

TEST_F(CloudsTest, TheFillSpacesCloudsOverTheBoxAndScattersThemAcrossIt) {
    CloudGenerator* g = MakeGenerator(20, 0.5f, {1, 1});
    g->transform().setPosition({0, 4, 0});
    g->gameObject().SetActive(true);
    Frames(1);
    // The accumulator grows by 1 until it exceeds 2: clouds every 3 units, the last at 21.
    std::vector<Cloud*> clouds = Shown();
    ASSERT_EQ(clouds.size(), 7u);
    for (Cloud* c : clouds) {
        // The stream runs towards -z from an entry at z = 0, so the negated z is the distance
        // already covered.
        float travelled = -c->position().z;
        EXPECT_NEAR(std::fmod(travelled, 3.0f), 0, 1e-4f);
        // A cloud may travel only what is left of the box: one placed at 3 has 17 to go, and the
        // last one, at 21, has -1 and is already past the end.
        EXPECT_NEAR(c->maxDistance, 20 - travelled, 1e-4f);
        EXPECT_LE(std::abs(c->position().x), 3);
        EXPECT_LE(std::abs(c->position().y - 4), 4);
        // The speed interval is {1, 1}, so whatever is drawn the velocity is the direction itself.
        EXPECT_TRUE(engine::math::Approximately(c->force, {0, 0, -1}));
        EXPECT_GE(c->planeEditor->alpha(), 0.5f);
        EXPECT_LE(c->planeEditor->alpha(), 0.8f);
        // The template's turn: the quad faces the side camera.
        EXPECT_NEAR(engine::math::Angle(c->rotation(), engine::math::Euler(0, 90, 0)), 0, 1e-3f);
    }
}

// Only the extent along the stream matters here: the box is still 6 wide and 8 high, but its
// length is 0.
TEST_F(CloudsTest, ABoxWithNoExtentAlongTheDirectionMakesNoClouds) {
    CloudGenerator* g = MakeGenerator(0, 1, {1, 1});
    g->gameObject().SetActive(true);
    Frames(20);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CloudsTest, WithDensityOneAndSpeedOneACloudEntersStrictlyAfterEachUnit) {
    CloudGenerator* g = MakeGenerator(4, 1, {1, 1});
    g->gameObject().SetActive(true);
    Frames(1);
    std::vector<int> entries;
    for (int step = 1; step <= 200; ++step) {
        Frames(1);
        // A cloud that has just entered has no travel yet and stands at z = 0. It moves on in the
        // following step, so each entry is recorded once.
        for (Cloud* c : Shown())
            if (c->distance == 0 && c->position().z == 0) entries.push_back(step);
    }
    // At least three entries are needed for the gaps below to be compared at all.
    ASSERT_GE(entries.size(), 3u);
    // 50 steps of 0.02 reach exactly one unit, which is not yet past it.
    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_EQ(entries[i] - entries[i - 1], 52) << i;
}

TEST_F(CloudsTest, AStreamKeepsItsDensityOverALongRunWithAFewPooledClouds) {
    // The expected fill is 60 * 0.2 = 12 clouds. Speeds differ from cloud to cloud, so a crossing
    // takes between about 86 and 200 seconds.
    CloudGenerator* g = MakeGenerator(60, 0.2f, {0.3f, 0.7f});
    g->gameObject().SetActive(true);
    Frames(1);
    const size_t filled = Shown().size();
    EXPECT_NEAR(static_cast<float>(filled), 60 * 0.2f, 3); // spacing a little over 1 / density
    // The made count includes pooled clouds, so it rises only when the stream creates a cloud in
    // place of taking a spare.
    size_t fewest = filled, most = filled, made = AllClouds();
    // Twenty minutes at a mean speed of 0.5 come to about 600 units, ten lengths of the box, so
    // the clouds of the first fill are long gone by the end.
    for (int minute = 0; minute < 20; ++minute) {
        Frames(3000, 0.02); // a minute of steps
        fewest = std::min(fewest, Shown().size());
        most = std::max(most, Shown().size());
        made = std::max(made, AllClouds());
    }
    EXPECT_GE(fewest, filled / 2);
    EXPECT_LE(most, filled * 2);
    // Reused from the pool, not made anew: about as many as are ever shown at once (counted here
    // once a minute only).
    EXPECT_LE(made, most + most / 2);
}

// Clouds are looks only: a map's sky never changes what a seeded mission plays.
TEST_F(CloudsTest, AStreamLeavesTheGameplaySequenceAlone) {
    // The first run from this seed records the next four values. The same seed is then set again
    // before the stream runs, so a single draw by the clouds from this sequence would shift the
    // values compared at the end.
    engine::Random::Seed(11);
    std::vector<float> expected;
    for (int i = 0; i < 4; ++i)
        expected.push_back(engine::Random::Value());
    engine::Random::Seed(11);
    CloudGenerator* g = MakeGenerator(60, 0.2f, {0.3f, 0.7f});
    g->gameObject().SetActive(true);
    Frames(600); // the fill, and a cloud entering every few seconds after it
    // Makes sure the stream really placed clouds. Without them the comparison below would pass
    // while proving nothing.
    ASSERT_GE(Shown().size(), 10u);
    for (float e : expected)
        EXPECT_EQ(engine::Random::Value(), e);
}

TEST_F(CloudsTest, ACloudTakenAgainIsVisibleMovesAndFadesAnew) {
    Cloud* t = MakeCloudTemplate("Cloud");
    Frames(1);
    Cloud* c = t->Instantiate({0, 0, 0}, t->rotation());
    // The arguments are the velocity, the alpha and the distance after which the cloud goes back
    // to the pool.
    c->Init({0, 0, 2}, 0.3f, 0.1f);
    // Two steps cover 0.08, still within 0.1; the third makes it 0.12 and ends the flight.
    Frames(3); // 0.06 s at 2 units/s: past its 0.1 of travel
    EXPECT_FALSE(c->gameObject().activeSelf());
    // The renderer is switched off along with the object, so waking the object is not enough: Init
    // has to enable the renderer again.
    EXPECT_FALSE(c->meshRenderer->enabled());
    Cloud* again = t->Instantiate({0, 1, 0}, t->rotation());
    // The same pointer shows that the spare was taken from the pool. The checks below would say
    // nothing about reuse if this were a new object.
    ASSERT_EQ(again, c);
    again->Init({0, 0, -1}, 0.7f, 10);
    EXPECT_TRUE(again->meshRenderer->enabled());
    EXPECT_FLOAT_EQ(again->planeEditor->alpha(), 0.7f);
    auto* mesh = again->GetComponent<engine::MeshFilter>()->sharedMesh().get();
    ASSERT_NE(mesh, nullptr);
    // The new alpha has to reach the vertex colours of the mesh, not just the editor's own value.
    EXPECT_FLOAT_EQ(mesh->colors()[0].a, 0.7f);
    Frames(1);
    // One step of 0.02 s at -1 from the new position: neither the old velocity of 2 nor the
    // earlier travel is left over.
    EXPECT_TRUE(engine::math::Approximately(again->position(), {0, 1, -0.02f}));
}

TEST_F(CloudsTest, GeneratorsThatCouldNeverStreamAreRefusedAndStayEmpty) {
    struct Case {
        const char* what;
        float density;
        Interval force;
        bool templates;
        // The text a validation message must begin with. A limit that depends on two fields names
        // both of them.
        const char* field;
    } cases[] = {
        {"no density", 0, {0.3f, 0.7f}, true, "density:"},
        {"a negative density", -1, {0.3f, 0.7f}, true, "density:"},
        {"clouds that never move", 0.1f, {0, 0}, true, "force:"},
        {"backwards clouds", 0.1f, {-1, -0.5f}, true, "force:"},
        {"clouds that may stand still", 0.1f, {0, 1}, true, "force:"},
        {"a fill of billions", 1e9f, {0.3f, 0.7f}, true, "density and force:"},
        {"crawling clouds", 0.1f, {1e-9f, 1e-9f}, true, "density and force:"},
        {"no templates", 0.1f, {0.3f, 0.7f}, false, "prefabs:"},
    };
    // Each case is tested twice: validation must report the problem, and an activated generator
    // must still make no clouds. An interval that merely touches zero, such as {0, 1}, is refused
    // too, since a draw could give a cloud no speed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloudGenerator* g = MakeGenerator(40, c.density, c.force);
        if (!c.templates) g->prefabs.clear();
        auto problems = engine::TypeInfo::Validate(*g);
        ASSERT_FALSE(problems.empty());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(problems[0].rfind(c.field, 0), 0u) << problems[0];
        g->gameObject().SetActive(true);
        Frames(50); // before the first frame and after: nothing
        EXPECT_TRUE(Shown().empty());
        // Removed at once, so that no generator from an earlier case is still running when the
        // next one counts clouds.
        rt.DestroyImmediate(&g->gameObject());
    }
    // The counterexample: the same box with usable values gives no message, so the refusals above
    // come from the changed fields.
    EXPECT_TRUE(engine::TypeInfo::Validate(*MakeGenerator(40, 0.1f, {0.3f, 0.7f})).empty());
}

// --- parallax layers ----------------------------------------------------------------------

class ParallaxTest : public RuntimeFixture {
protected:
    // The main camera is tagged here, before any test makes a layer, so it is already in place
    // when the layers start.
    ParallaxTest() {
        camera = Make("MainCamera");
        camera->setTag(engine::Camera::MAIN_TAG);
        camera->AddComponent<engine::Camera>();
    }
    engine::GameObject* camera;
};

TEST_F(ParallaxTest, ALayerFollowsItsShareOfTheCameraWithTheSmoothingLag) {
    struct Case {
        float ratio;
    } cases[] = {{0}, {0.35f}, {0.9f}};
    std::vector<ParallaxEffect*> layers;
    for (Case c : cases) {
        auto* layer = Make("Layer")->AddComponent<ParallaxEffect>();
        layer->ratio = c.ratio;
        layer->transform().setPosition({-10, 2, 0});
        layers.push_back(layer);
    }
    Frames(1);
    std::vector<float> before(layers.size());
    // The first 100 frames let the lag settle. Only the second hundred is measured, while the
    // camera moves 100 * 0.1 = 10 units.
    for (int frame = 0; frame < 200; ++frame) {
        if (frame == 100)
            for (size_t i = 0; i < layers.size(); ++i)
                before[i] = layers[i]->position().z;
        camera->transform().setPosition(camera->transform().position() + Vec3(0, 0, 0.1f));
        Frames(1, 1.0 / 60);
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(cases[i].ratio);
        // Chased with the frame time as smoothing time: 0.6342 of each target step.
        float moved = layers[i]->position().z - before[i];
        // For a ratio of 0.35 this is 10 * 0.35 * 0.6342, about 2.22. A ratio of 0 stays where it
        // is.
        EXPECT_NEAR(moved, 100 * 0.1f * cases[i].ratio * 0.6342f, 0.02f);
        EXPECT_FLOAT_EQ(layers[i]->position().y, 2);
        EXPECT_FLOAT_EQ(layers[i]->position().x, -10);
    }
}

TEST_F(ParallaxTest, APausedGameMovesNoLayer) {
    auto* layer = Make("Layer")->AddComponent<ParallaxEffect>();
    layer->ratio = 0.5f;
    Frames(1);
    engine::Time::setTimeScale(0);
    Frames(1); // the scale takes effect from the next frame
    float z = layer->position().z;
    camera->transform().setPosition({0, 0, 5});
    Frames(3);
    EXPECT_FLOAT_EQ(layer->position().z, z);
    // The time scale belongs to no object of this test, so it is put back by hand. The checks
    // above do not return on failure, so this line still runs.
    engine::Time::setTimeScale(1);
}

// --- the scenery scatter ------------------------------------------------------------------

class SceneryTest : public RuntimeFixture {
protected:
    SceneryTest() { engine::Random::Seed(2); }
    // The generator stands at z = 100 with an area of 20, so the scatter covers z from 90 to 110.
    // The offset interval gives the gap from one place to the next.
    SceneObjectGenerator* MakeScatter(float density) {
        engine::GameObject* o = Make("Trees");
        o->transform().setPosition({-1, 7, 100});
        auto* g = o->AddComponent<SceneObjectGenerator>();
        engine::GameObject* tree = rt.CreateTemplateObject("Tree");
        tree->transform().setRotation(engine::math::Euler(0, 90, 0));
        g->prefabs = {tree};
        g->area = 20;
        g->density = density;
        g->offset = {1, 2};
        return g;
    }
};

TEST_F(SceneryTest, ScatterPlacesCopiesOnTheGroundAlongItsArea) {
    engine::GameObject* land = Make("Landscape");
    land->setTag(Landscape::TAG);
    Make("A", land)->transform().setPosition({0, -5, 80});
    Make("B", land)->transform().setPosition({0, -3, 120});
    // The height map is calculated after both points are placed, and by hand, because this test
    // runs no frames.
    land->AddComponent<Landscape>()->CalculateHeightMap();
    SceneObjectGenerator* g = MakeScatter(1);
    // No random turn, so each copy must keep the template's rotation, which is checked below.
    g->rotateVector = {0, 0, 0};
    g->Generate();
    const auto& children = g->transform().children();
    // Gaps of 1 to 2 over 20 units: between 10 and 20 places, every one taken.
    ASSERT_GE(children.size(), 10u);
    ASSERT_LE(children.size(), 20u);
    float lastZ = 90;
    for (engine::Transform* c : children) {
        Vec3 p = c->position();
        EXPECT_GT(p.z, lastZ);
        // The far edge is 110, and one gap of at most 2 may reach beyond it.
        EXPECT_LE(p.z, 112);
        lastZ = p.z;
        EXPECT_FLOAT_EQ(p.x, -1);
        // The ground rises 2 units over 40, or 1 in 20: at z = 100 it lies at -5 + 1 = -4.
        EXPECT_NEAR(p.y, -5 + (p.z - 80) / 20, 0.01f); // on the slope
        EXPECT_NEAR(engine::math::Angle(c->rotation(), engine::math::Euler(0, 90, 0)), 0, 1e-3f);
    }
    g->Clear();
    EXPECT_EQ(g->transform().childCount(), 0u);
}

TEST_F(SceneryTest, DensityZeroPlacesNothingAndAStuckScatterIsRefused) {
    SceneObjectGenerator* g = MakeScatter(0);
    g->Generate();
    EXPECT_EQ(g->transform().childCount(), 0u);
    // A density of zero is a valid way to place nothing, unlike the zero gap below.
    EXPECT_TRUE(engine::TypeInfo::Validate(*g).empty());
    g->density = 1;
    g->offset = {0, 0}; // would never advance
    ASSERT_EQ(engine::TypeInfo::Validate(*g).size(), 1u);
    // Generate has to come back without placing anything even though the settings were refused, as
    // a gap of zero would never reach the end of the area.
    g->Generate();
    EXPECT_EQ(g->transform().childCount(), 0u);
    // Without a landscape the copies stand at the generator's height.
    g->offset = {5, 5};
    g->Generate();
    // A fixed gap of 5 over 20 units gives exactly four copies, with nothing left to chance.
    ASSERT_EQ(g->transform().childCount(), 4u);
    EXPECT_FLOAT_EQ(g->transform().GetChild(0)->position().y, 7);
}

} // namespace
