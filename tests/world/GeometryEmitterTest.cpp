// Debris explosions: the stepped flight of a piece, lifetimes that hide pieces in mid-air, the
// colour fade of a shared material, and the pooled explosion that shows its effect and gives
// itself back once its emitter has finished.
#include "world/GeometryEmitter.h"

#include "core/SceneResources.h"
#include "engine/core/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "support/RuntimeFixture.h"
#include "world/Effect.h"
#include "world/GEColorComponent.h"
#include "world/GEColorParticle.h"
#include "world/GELifetimeComponent.h"
#include "world/GELifetimeParticle.h"
#include "world/GEPhysicsComponent.h"
#include "world/GEPhysicsParticle.h"
#include "world/UnitExplosionAnimation.h"

#include <algorithm>
#include <memory>

namespace {

using engine::Color;
using engine::Vec3;

bool SameColor(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f &&
           std::abs(a.b - b.b) < 1e-5f && std::abs(a.a - b.a) < 1e-5f;
}

class GeometryEmitterTest : public RuntimeFixture {
protected:
    GeometryEmitterTest() {
        engine::Random::Seed(5);
        Make("Pool")->AddComponent<SceneResources>();
        material->color = {0.1f, 0.2f, 0.3f, 1};
    }

    // An explosion template: the animation and its emitter on the root, the given components on
    // the root too, and one piece per local position, carrying every marker and a renderer.
    struct Blast {
        engine::GameObject* root;
        UnitExplosionAnimation* animation;
        GeometryEmitter* emitter;
        GEPhysicsComponent* physics = nullptr;
        GELifetimeComponent* lifetime = nullptr;
        GEColorComponent* color = nullptr;
    };
    Blast MakeBlast(std::initializer_list<Vec3> pieces, bool withPhysics, bool withLifetime,
                    bool withColor) {
        Blast b{};
        b.root = rt.CreateTemplateObject("Blast");
        b.animation = b.root->AddComponent<UnitExplosionAnimation>();
        b.emitter = b.root->AddComponent<GeometryEmitter>();
        b.emitter->emitOnEnable = true;
        b.animation->emitter = b.emitter;
        if (withPhysics) {
            b.physics = b.root->AddComponent<GEPhysicsComponent>();
            b.emitter->components.emplace_back(b.physics);
        }
        if (withLifetime) {
            b.lifetime = b.root->AddComponent<GELifetimeComponent>();
            b.emitter->components.emplace_back(b.lifetime);
        }
        if (withColor) {
            b.color = b.root->AddComponent<GEColorComponent>();
            b.emitter->components.emplace_back(b.color);
        }
        int n = 0;
        for (Vec3 p : pieces) {
            engine::GameObject* piece = Make("Piece" + std::to_string(n++), b.root);
            piece->transform().setLocalPosition(p);
            piece->AddComponent<GEPhysicsParticle>()->groundHeigth = -100;
            piece->AddComponent<GELifetimeParticle>();
            piece->AddComponent<GEColorParticle>();
            piece->AddComponent<engine::MeshFilter>();
            piece->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material);
        }
        return b;
    }
    static std::vector<GEPhysicsParticle*> Pieces(UnitExplosionAnimation* a) {
        return a->gameObject().GetComponentsInChildren<GEPhysicsParticle>(true);
    }
    // The first frame of a runtime counts no time; after it, each 0.02 s frame is one step.
    void Steps(int n) { Frames(n, 0.02); }

    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
};

TEST_F(GeometryEmitterTest, APieceThrownUpRisesTheSteppedHeightAndLandsAfter51Steps) {
    Blast b = MakeBlast({{0, 0, 0}}, true, false, false);
    b.physics->force = {5, 5}; // straight up: the centre is 1 below the piece
    b.root->GetComponentInChildren<GEPhysicsParticle>(true)->groundHeigth = 2;
    b.animation->autoRemove = false; // kept, to look at it after it lands
    Frames(1);
    UnitExplosionAnimation* blast = b.animation->Instantiate({0, 2, 0}, engine::math::Identity());
    GEPhysicsParticle* piece = Pieces(blast)[0];
    float apex = 2;
    int steps = 0;
    engine::Quat landed{};
    while (piece->impulse != Vec3(0) && steps < 200) {
        Steps(1);
        ++steps;
        apex = std::max(apex, piece->position().y);
        landed = piece->rotation();
    }
    // Velocity before position at 0.02 s: 0.02 * (25 * 5 - 0.196 * 325) = 1.226, below the
    // continuous 5² / 19.6 = 1.276.
    EXPECT_NEAR(apex - 2, 1.226f, 1e-3f);
    EXPECT_EQ(steps, 51); // 1.02 s
    EXPECT_FLOAT_EQ(piece->position().y, 2);
    Steps(5); // lying still: no more movement, no more tumbling
    EXPECT_FLOAT_EQ(piece->position().y, 2);
    EXPECT_LT(engine::math::Angle(piece->rotation(), landed), 1e-3f);
    EXPECT_FALSE(blast->emitter->emit());
}

TEST_F(GeometryEmitterTest, PiecesFlyAwayFromTheBlastCentreAndTumble) {
    Blast b = MakeBlast({{1, -1, 0}, {0, -1, 1}, {0, 0, -1}}, true, false, false);
    b.physics->force = {2, 2};
    b.physics->gravity = Vec3(0);
    Frames(1);
    UnitExplosionAnimation* blast = b.animation->Instantiate({0, 5, 0}, engine::math::Identity());
    // The centre sits at (0, 4, 0): each piece's velocity points from it to the piece.
    const Vec3 directions[] = {{1, 0, 0}, {0, 0, 1}, {0, 0.7071f, -0.7071f}};
    auto pieces = Pieces(blast);
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(glm::length(pieces[i]->impulse - directions[i] * 2.0f), 0, 1e-3f);
        EXPECT_NEAR(glm::length(pieces[i]->rotateDirection), 2, 1e-4f); // a turn of the force
    }
    engine::Quat before = pieces[0]->rotation();
    Steps(1);
    EXPECT_NEAR(pieces[0]->position().x, 1.04f, 1e-4f);
    EXPECT_GT(engine::math::Angle(pieces[0]->rotation(), before), 1);
}

TEST_F(GeometryEmitterTest, WithARandomRateOfZeroNothingMovesAndTheEmissionEndsAtOnce) {
    Blast b = MakeBlast({{0, 0, 0}, {1, 0, 0}}, true, false, false);
    b.physics->randomRate = 0;
    Frames(1);
    UnitExplosionAnimation* blast = b.animation->Instantiate({0, 0, 0}, engine::math::Identity());
    EXPECT_TRUE(blast->emitter->emit());
    Steps(1);
    EXPECT_FALSE(blast->emitter->emit());
    for (GEPhysicsParticle* p : Pieces(blast))
        EXPECT_EQ(p->impulse, Vec3(0));
    EXPECT_EQ(Pieces(blast)[1]->localPosition(), Vec3(1, 0, 0));
}

TEST_F(GeometryEmitterTest, APieceWhoseLifeEndsInMidAirIsHiddenStopsAndIsReassembled) {
    Blast b = MakeBlast({{0, 0, 0}}, true, true, false);
    b.physics->force = {5, 5};
    b.lifetime->lifeTime = {0.11f, 0.11f};
    Frames(1);
    UnitExplosionAnimation* blast = b.animation->Instantiate({0, 0, 0}, engine::math::Identity());
    GEPhysicsParticle* piece = Pieces(blast)[0];
    EXPECT_TRUE(piece->show());
    Steps(5); // 0.1 s: not yet past its life
    EXPECT_TRUE(piece->show());
    EXPECT_GT(piece->position().y, 0.3f);
    Steps(1);
    EXPECT_FALSE(piece->show());
    // Hidden, it is back in the assembled shape and stays there.
    EXPECT_EQ(piece->localPosition(), Vec3(0));
    EXPECT_EQ(piece->UpdatePosition(0.02f, {0, -9.8f, 0}), 0);
    Steps(3);
    EXPECT_EQ(piece->localPosition(), Vec3(0));
}

TEST_F(GeometryEmitterTest, TheColourFadeLastsItsTimeEndsOnTheEndColourAndIsPerInstance) {
    Blast b = MakeBlast({{0, 0, 0}, {1, 0, 0}}, false, false, true);
    b.color->time = 0.09f;
    b.color->startColor = {1, 0.6f, 0.1f, 1};
    b.color->endColor = {0.3f, 0.3f, 0.3f, 0.5f};
    Frames(1);
    UnitExplosionAnimation* first = b.animation->Instantiate({0, 0, 0}, engine::math::Identity());
    auto renderers = first->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    // One copy of the pieces' material, shared by both, the template's own left alone.
    EXPECT_EQ(renderers[0]->sharedMaterial(), renderers[1]->sharedMaterial());
    EXPECT_NE(renderers[0]->sharedMaterial(), material);
    EXPECT_TRUE(SameColor(renderers[0]->sharedMaterial()->color, b.color->startColor));
    Steps(2);
    EXPECT_TRUE(
        SameColor(renderers[0]->sharedMaterial()->color,
                  engine::math::Lerp(b.color->startColor, b.color->endColor, 0.04f / 0.09f)));
    UnitExplosionAnimation* second = b.animation->Instantiate({0, 0, 0}, engine::math::Identity());
    Steps(3); // first: 0.1 s, past its 0.09 s: exactly on the end colour
    EXPECT_EQ(renderers[0]->sharedMaterial()->color, b.color->endColor);
    EXPECT_TRUE(first->emitter->emit());
    Steps(1); // the fade reports its end
    EXPECT_FALSE(first->emitter->emit());
    auto* secondRenderer = second->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    EXPECT_NE(secondRenderer->sharedMaterial(), renderers[0]->sharedMaterial());
    EXPECT_FALSE(SameColor(secondRenderer->sharedMaterial()->color, b.color->endColor));
    EXPECT_TRUE(SameColor(material->color, {0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(GeometryEmitterTest, AnExplosionShowsItsEffectAndGoesBackTheStepAfterItsEmitterStopped) {
    Blast b = MakeBlast({{0, 0, 0}}, true, false, false);
    b.physics->randomRate = 0; // the emission ends in the first step
    engine::GameObject* flashT = rt.CreateTemplateObject("Flash");
    b.animation->effect = flashT->AddComponent<Effect>();
    Frames(1);
    UnitExplosionAnimation* blast = b.animation->Instantiate({0, 3, 4}, engine::math::Identity());
    auto* flash = rt.Find("Flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->activeInHierarchy());
    EXPECT_EQ(flash->transform().position(), Vec3(0, 3, 4));
    Steps(1); // the animation runs before its emitter: the emitter stops after it looked
    EXPECT_FALSE(blast->emitter->emit());
    EXPECT_TRUE(blast->gameObject().activeSelf());
    Steps(1);
    EXPECT_FALSE(blast->gameObject().activeSelf());
    // Taken again, it is the same object, whole and emitting.
    EXPECT_EQ(b.animation->Instantiate({0, 0, 0}, engine::math::Identity()), blast);
    EXPECT_TRUE(blast->emitter->emit());
}

TEST_F(GeometryEmitterTest, APooledExplosionStartsFromItsAssembledShape) {
    Blast b = MakeBlast({{0.5f, 0, 0}}, true, false, false);
    b.physics->force = {3, 3};
    b.physics->gravity = Vec3(0);
    b.emitter->components.clear();
    b.emitter->components.emplace_back(b.physics);
    b.animation->autoRemove = false;
    Frames(1);
    UnitExplosionAnimation* blast = b.animation->Instantiate({0, 0, 0}, engine::math::Identity());
    Steps(10);
    GEPhysicsParticle* piece = Pieces(blast)[0];
    EXPECT_GT(glm::length(piece->localPosition() - Vec3(0.5f, 0, 0)), 0.5f);
    blast->Remove();
    EXPECT_EQ(piece->localPosition(), Vec3(0.5f, 0, 0));
    EXPECT_EQ(engine::math::Angle(piece->localRotation(), engine::math::Identity()), 0);
}

TEST_F(GeometryEmitterTest, CheckerRefusesAnExplosionWithoutEmitterAndAWeightlessPiece) {
    engine::GameObject* o = Make("Blast");
    auto* animation = o->AddComponent<UnitExplosionAnimation>();
    auto* piece = o->AddComponent<GEPhysicsParticle>();
    piece->mass = 0;
    auto problems = engine::TypeInfo::Validate(*animation);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("emitter:", 0), 0u) << problems[0];
    problems = engine::TypeInfo::Validate(*piece);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("mass:", 0), 0u) << problems[0];
    // Without an emitter at run time it simply goes back at its first step.
    Frames(2);
    EXPECT_FALSE(o->activeSelf());
}

} // namespace
