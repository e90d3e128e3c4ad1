// A ground unit put together as the templates build it (unit, ground movement, crew, portal
// jumper) on a real profile: it walks the ground line over a hill with no end of it hanging in
// the air, and leaves the field through one portal to come in by the other.
#include "CrewFixture.h"
#include "CrewProbes.h"
#include "combat/Unit.h"
#include "crews/Soldier.h"
#include "flight/LandscapeMovement.h"
#include "flight/UnitPortalJumper.h"
#include "world/GameWorldSpace.h"
#include "world/Landscape.h"
#include "world/StandOnGround.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

// Drives a walking soldier and standing structures over one hill profile and checks their heights
// against the ground. The constructor builds the profile first, because the world object refers to
// it. The soldier test then advances the runtime frame by frame and compares the unit's height
// with samples of the same landscape, while the structure test needs a single frame for each
// footprint. The hill rises 1.5 over 10 units on either side of z 0, and the expected heights are
// worked out from that slope.
class GroundUnitTest : public CrewFixture {
protected:
    GroundUnitTest() {
        ground = Ground({{-40, -5}, {-10, -5}, {0, -3.5f}, {10, -5}, {40, -5}});
        GameObject* w = rt.CreateObject("World");
        // Kept inactive while the tag and fields are filled in, so the world component becomes
        // active only with its area, border and landscape set.
        w->SetActive(false);
        w->setTag(GameWorldSpace::TAG);
        auto* world = w->AddComponent<GameWorldSpace>();
        world->area = {25, 7};
        world->portalBorder = 29;
        world->landscape = ground;
        w->SetActive(true);
    }
    // Each point is (z, height), so {0, -3.5} puts the crest at z 0. The points must be parented
    // to the root before the height map is calculated.
    Landscape* Ground(std::initializer_list<Vec2> points) {
        GameObject* root = rt.CreateObject("Landscape");
        root->setTag(Landscape::TAG);
        int n = 0;
        for (Vec2 p : points) {
            GameObject* o = rt.CreateObject("P" + std::to_string(n++));
            o->transform().SetParent(&root->transform(), false);
            o->transform().setPosition({0, p.y, p.x});
        }
        auto* l = root->AddComponent<Landscape>();
        l->CalculateHeightMap();
        return l;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock runs on across calls, because the runtime is given an absolute time and
            // not a step.
            now += 1.0 / 60;
            rt.Frame(now);
        }
    }
    // The lowest and highest ground under the stretch [z - h, z + h].
    std::pair<float, float> GroundUnder(float z, float h) const {
        float lo = 1e9f, hi = -1e9f;
        // The small slack keeps the sample at z + h when rounding carries s slightly past it. With
        // h 0 there is still one sample, at z itself.
        for (float s = z - h; s <= z + h + 1e-4f; s += Landscape::ACCURACY) {
            float y = ground->GetHeight({0, 0, s});
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        return {lo, hi};
    }

    Landscape* ground = nullptr;
    double now = 0;
};

TEST_F(GroundUnitTest, SoldierWalksTheProfileOverAHillAndThroughAPortal) {
    GameObject* o = rt.CreateObject("Rifleman");
    o->transform().setPosition({0, -5, -20});
    auto* m = o->AddComponent<LandscapeMovement>();
    m->unit = &o->transform();
    m->speed = 6;
    m->autoRotate = true;
    m->pitch = true;
    m->halfLength = 0.3f;
    auto* unit = o->AddComponent<Unit>();
    unit->movement = m;
    unit->weapon = o->AddComponent<CrewWeapon>();
    auto* crew = o->AddComponent<Soldier>();
    crew->unit = unit;
    crew->range = 7;
    crew->unitMask = 1 << 2;
    crew->InitComander(*general);
    o->AddComponent<UnitPortalJumper>()->unit = unit;
    rally->setPosition({0, 2, 100}); // far east: it walks on and on

    float highest = -10, lastZ = -20;
    bool wrapped = false, overSky = false;
    // Ten seconds at speed 6 cover about 60 units. The border at 29 is 49 units from the start, so
    // the wrap comes after roughly 8 seconds and leaves time to walk on.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Frames(1);
        Vec3 p = unit->position();
        auto [lo, hi] = GroundUnder(p.z, m->halfLength);
        (void)hi;
        overSky = overSky || p.y > lo + 1e-3f;
        highest = std::max(highest, p.y);
        // A normal frame moves about 0.1, so a jump back of more than 10 can only be the portal.
        if (p.z < lastZ - 10) {
            wrapped = true;
            EXPECT_NEAR(p.z, -29, 1) << "comes in at the other portal";
        }
        lastZ = p.z;
    }
    EXPECT_FALSE(overSky) << "never above the lowest ground under its feet";
    // At the crest the lowest ground lies 0.3 to either side, 0.045 below the top, which gives
    // -3.545.
    EXPECT_NEAR(highest, -3.5f - 0.3f * 1.5f / 10, 0.05f) << "over the crest, not through it";
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(m->activeState(), Movement::State::Move) << "still walking after the wrap";
    EXPECT_GT(unit->forward().z, 0.9f);
}

// The lower end of the footprint decides the height. At z -5 with half length 1 that end is z -6,
// 4 units up the slope, so y is -5 + 0.6 = -4.4. Each structure starts at y 3 and must be down
// after one frame, with z unchanged.
TEST_F(GroundUnitTest, StructuresStandOnTheLowestGroundUnderTheirFootprint) {
    const struct {
        const char* name;
        float z, halfLength, expectedY;
    } cases[] = {
        {"flat", -25, 1.1f, -5},
        {"on the slope: the low side touches", -5, 1, -5 + 1.5f * 4 / 10},
        {"on the crest: both sides touch", 0, 1, -3.5f - 1.5f / 10},
        {"a point footprint: the ground under its origin", -5, 0, -4.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = rt.CreateObject(c.name);
        o->transform().setPosition({0, 3, c.z});
        o->AddComponent<StandOnGround>()->halfLength = c.halfLength;
        Frames(1);
        EXPECT_NEAR(o->transform().position().y, c.expectedY, 0.02f);
        EXPECT_NEAR(o->transform().position().z, c.z, 1e-5f);
    }
}

} // namespace
