// The mission camera and the world's borders: the border's offsets and clamping, following the
// plane along z, mirroring when the plane faces -z and counter-mirroring, the world checker's
// hold and ground explosion, the portal jump.
#include "../player/FakePlane.h"
#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "flight/CameraBorder.h"
#include "flight/CameraBridge.h"
#include "flight/CameraInverter.h"
#include "flight/DynamicCamera.h"
#include "flight/InvertByCamera.h"
#include "flight/InvertCameraByAirplane.h"
#include "flight/PlaneWorldChecker.h"
#include "flight/UnitPortalJumper.h"
#include "world/GameWorldSpace.h"
#include "world/Landscape.h"

#include <glm/gtc/matrix_transform.hpp>

using engine::Mat4;
using engine::Vec3;

namespace {

// A camera with an orthographic projection that can be replaced and reset.
class FakeCamera : public engine::Behaviour, public CameraBridge::Lens {
    SKY_COMPONENT(FakeCamera, engine::Behaviour)

public:
    float size = 5;
    Mat4 own = glm::ortho(-8.875f, 8.875f, -5.f, 5.f);
    Mat4 projection = own;
    int resets = 0;
    float orthographicSize() const override { return size; }
    Mat4 projectionMatrix() const override { return projection; }
    void setProjectionMatrix(const Mat4& m) override { projection = m; }
    void ResetMatrices() override {
        ++resets;
        projection = own;
    }
};
SKY_REFLECT(FakeCamera) {}

class CameraTest : public PlaneFixture {
protected:
    void SetUp() override {
        engine::Screen::Configure(1136, 640, 96);
        engine::GameObject* o = Make("Main Camera");
        o->setTag(CameraBridge::MAIN_TAG);
        lens = o->AddComponent<FakeCamera>();
        inverter = o->AddComponent<CameraInverter>();
        inverter->gameCamera = lens;
    }
    void TearDown() override { CameraBridge::SetInvertCulling(false); }
    CameraBorder* Border(Vec3 centre, engine::Vec2 size) {
        CameraBorder* b = Make("Border")->AddComponent<CameraBorder>();
        b->setPosition(centre);
        b->size = size;
        return b;
    }
    // Where a point of the view's x lands on the picture: -1 left edge, 1 right edge.
    float ScreenX(float viewX) const { return (lens->projection * glm::vec4(viewX, 0, 0, 1)).x; }

    FakeCamera* lens = nullptr;
    CameraInverter* inverter = nullptr;
};

TEST_F(CameraTest, BorderOffsetsLeaveTheViewInsideTheRectangle) {
    struct Case {
        engine::Vec2 size;
        float halfHeight, aspect;
        float width, height; // expected widthBorder, heightBorder
    };
    const Case cases[] = {
        {{100, 30}, 5, 1.775f, 50 - 8.875f, 10},
        {{10, 30}, 5, 1.775f, 0, 10}, // narrower than the view: stays on the centre line
        {{100, 8}, 5, 1.775f, 50 - 8.875f, 0},
        {{0, 0}, 5, 1.775f, 0, 0},
    };
    for (const Case& c : cases) {
        CameraBorder* b = Border(Vec3(0), c.size);
        b->Init(c.halfHeight, c.aspect);
        EXPECT_NEAR(b->widthBorder, c.width, 1e-4);
        EXPECT_NEAR(b->heightBorder, c.height, 1e-4);
    }
}

TEST_F(CameraTest, BorderMeasuresItselfAgainstTheMainCamera) {
    CameraBorder* b = Border({0, 10, 200}, {100, 30});
    b->Init();
    EXPECT_NEAR(b->widthBorder, 50 - 5 * 1136.f / 640.f, 1e-4);
    EXPECT_NEAR(b->heightBorder, 10, 1e-4);
    // Clamped around the border's own centre; x untouched.
    EXPECT_EQ(b->CheckPosition({7, 50, 0}), Vec3(7, 20, 200 - b->widthBorder));
    EXPECT_EQ(b->CheckPosition({7, 12, 210}), Vec3(7, 12, 210));
    EXPECT_EQ(b->CheckPosition({7, -5, 900}), Vec3(7, 0, 200 + b->widthBorder));
}

TEST_F(CameraTest, CameraFollowsThePlaneAlongZWithinItsBorder) {
    DynamicCamera* camera = Make("Camera")->AddComponent<DynamicCamera>();
    camera->cameraBorder = Border({0, 10, 0}, {100, 30});
    camera->Init({20, 10, -3});
    EXPECT_EQ(camera->position(), Vec3(20, 10, -3));
    FakePlane* plane = LivePlane({0, 25, 30});
    camera->SetTarget(plane);
    Frames(1);
    EXPECT_EQ(camera->position(), Vec3(20, 10, 30)); // its own height, the plane's z
    plane->setPosition({0, 2, 400});
    Frames(1);
    EXPECT_NEAR(camera->position().z, 50 - 5 * 1136.f / 640.f, 1e-4);
    camera->Init({20, 99, -999}); // a start point outside the border is pulled in
    EXPECT_EQ(camera->position().y, 20);
}

TEST_F(CameraTest, CameraWithoutABorderStaysPut) {
    DynamicCamera* camera = Make("Camera")->AddComponent<DynamicCamera>();
    camera->SetPosition({20, 10, 5});
    camera->SetTarget(LivePlane({0, 0, 80}));
    Frames(2);
    EXPECT_EQ(camera->position(), Vec3(20, 10, 5));
}

TEST_F(CameraTest, PlaneFacingBackMirrorsThePicture) {
    auto* byPlane = Make("Inversion")->AddComponent<InvertCameraByAirplane>();
    byPlane->cameraInverter = inverter;
    FakePlane* plane = LivePlane({0, 0, 0}, {0, 0, -1});
    byPlane->OnUnitSet(plane);
    EXPECT_TRUE(inverter->inverted());
    inverter->OnPreCull();
    EXPECT_NEAR(ScreenX(4), -(lens->own * glm::vec4(4, 0, 0, 1)).x, 1e-6);
    inverter->OnPreCull(); // every frame from the camera's own projection: mirrored once only
    EXPECT_NEAR(ScreenX(4), -(lens->own * glm::vec4(4, 0, 0, 1)).x, 1e-6);
    inverter->OnPreRender();
    EXPECT_TRUE(CameraBridge::invertCulling());
    inverter->OnPostRender();
    EXPECT_FALSE(CameraBridge::invertCulling());

    byPlane->OnUnitSet(nullptr); // destroyed: keeps its state
    EXPECT_TRUE(inverter->inverted());
    plane->setForward({0, 0.6f, 0.8f});
    byPlane->OnUnitSet(plane);
    EXPECT_FALSE(inverter->inverted());
    EXPECT_EQ(lens->projection, lens->own); // leaving the mirror restores the projection at once
    inverter->OnPreCull();
    inverter->OnPreRender();
    EXPECT_FALSE(CameraBridge::invertCulling());
    EXPECT_EQ(lens->projection, lens->own);
}

TEST_F(CameraTest, CounterMirroringFollowsTheCamera) {
    auto* label = Make("Label")->AddComponent<InvertByCamera>();
    Frames(1);
    EXPECT_EQ(label->localScale(), Vec3(1, 1, 1));
    inverter->SetInvert(true);
    Frames(1);
    EXPECT_EQ(label->localScale(), Vec3(1, 1, -1));
    label->setEnabled(false);
    inverter->SetInvert(false);
    Frames(2);
    EXPECT_EQ(label->localScale(), Vec3(1, 1, -1)); // only while enabled
}

class WorldBordersTest : public PlaneFixture {
protected:
    void SetUp() override {
        engine::GameObject* o = Make("World");
        o->setTag(GameWorldSpace::TAG);
        world = o->AddComponent<GameWorldSpace>();
        world->area = {100, 20};   // z from -100 to 100, y from -20 to 20
        world->portalBorder = 120; // portals at z -120 and 120
        world->Awake();
    }
    void Ground(float height) {
        engine::GameObject* g = Make("Ground");
        Landscape* l = g->AddComponent<Landscape>();
        Make("A", g)->transform().setPosition({0, height, -200});
        Make("B", g)->transform().setPosition({0, height, 200});
        l->CalculateHeightMap();
        world->landscape = l;
    }
    GameWorldSpace* world = nullptr;
};

TEST_F(WorldBordersTest, CheckerHoldsThePlaneInsideTheField) {
    struct Case {
        Vec3 from, to;
    };
    const Case cases[] = {
        {{3, 5, 10}, {0, 5, 10}},
        {{0, 35, 10}, {0, 20, 10}},
        {{0, -50, 150}, {0, -20, 100}},
        {{0, 0, -180}, {0, 0, -100}},
    };
    FakePlane* plane = LivePlane();
    auto* checker = Make("Checker")->AddComponent<PlaneWorldChecker>();
    checker->plane = plane;
    checker->checkHeight = false;
    Ground(0); // below the ground, but the height is not checked
    for (const Case& c : cases) {
        plane->setPosition(c.from);
        Frames(1);
        EXPECT_EQ(plane->position(), c.to);
    }
    EXPECT_EQ(plane->explosions, 0);
}

TEST_F(WorldBordersTest, PlaneAtTheGroundExplodesInTheSameFrame) {
    Ground(2);
    FakePlane* plane = LivePlane({0, 10, 0});
    auto* checker = Make("Checker")->AddComponent<PlaneWorldChecker>();
    checker->plane = plane;
    checker->checkHeight = true;
    checker->offset = {0, -1, 0};
    Frames(1);
    EXPECT_EQ(plane->explosions, 0);
    plane->setPosition({0, 3, 150}); // its test point is on the ground
    Frames(1);
    EXPECT_EQ(plane->explosions, 1);
    EXPECT_EQ(plane->position(), Vec3(0, 3, 150)); // not held after exploding
    Frames(2);
    EXPECT_EQ(plane->explosions, 1); // gone back to the pool: no longer alive
}

TEST_F(WorldBordersTest, PortalJumpWrapsWithinTenSteps) {
    FakePlane* unit = LivePlane({0, 7, 0});
    auto* jumper = Make("Jumper")->AddComponent<UnitPortalJumper>();
    jumper->unit = unit;
    Frames(2); // first step: checked, nothing to wrap
    unit->setPosition({3, 7, 121});
    Frames(9); // steps 2..10: not checked yet
    EXPECT_EQ(unit->position().z, 121);
    Frames(1); // step 11
    EXPECT_EQ(unit->position(), Vec3(3, 7, -120));
    unit->setPosition({3, 7, -130});
    Frames(10);
    EXPECT_EQ(unit->position(), Vec3(3, 7, 120));
}

} // namespace
