// Projectiles: flight and end of each kind, what each reacts to, and the area explosion.
#include "WeaponsFixture.h"
#include "combat/AimShell.h"
#include "combat/Airplane.h"
#include "combat/Bomb.h"
#include "combat/Bullet.h"
#include "combat/Explosion.h"
#include "combat/ExplosionShell.h"
#include "combat/IdBomb.h"
#include "combat/Screw.h"
#include "combat/Shell.h"
#include "engine/core/FieldCodecs.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "world/Trail.h"

using namespace engine;

SKY_REFLECT(RecordingTarget) {}

namespace {

class ProjectileTest : public WeaponsTest {};

// Running out of range is not a collision: the bullet returns to the pool and its collision effect
// must not appear.
TEST_F(ProjectileTest, BulletPastItsRangeEndsQuietlyBackInThePool) {
    auto* bullet = ProjectileTemplate<Bullet>("Bullet", "Player", 10, 0.1f);
    bullet->range = 1;
    bullet->speed = 10;
    bullet->scatter = 0;
    bullet->collisionEffect = EffectTemplate("Flash");
    Mount* shot = bullet->Instantiate({0, 5, 0}, math::Identity(), 1);
    float furthest = 0;
    int frames = 0;
    // The position is read before each frame, so the value left over is the last one the bullet
    // had while active. At speed 10 and 0.02 s a frame it moves 0.2 at a time. The bound of 20
    // frames keeps a bullet that never ends from hanging the test.
    for (; frames < 20 && shot->gameObject().activeSelf(); ++frames) {
        furthest = shot->position().z;
        Frame();
    }
    // The lower side allows one step of 0.2, since rounding decides whether 0.8 or 1.0 is the last
    // position seen. The next check holds the upper side tight.
    EXPECT_NEAR(furthest, 1, 0.2f + 1e-4); // never drawn past its range
    EXPECT_LE(furthest, 1 + 1e-4);
    EXPECT_NEAR(frames, 6, 1); // 0.1 s of flight, then the step that passes the range
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_EQ(Idle("Bullet"), 1u);
    EXPECT_EQ(Shown("Flash"), 0u);
}

TEST_F(ProjectileTest, BulletFliesThroughItsOwnSideAndEndsOnAnythingElse) {
    const struct {
        const char* name;
        const char* tag;
        int layer;
        bool hit;
        bool ends;
    } cases[] = {
        {"own side", "Player", Physics::kHittableLayer, false, false},
        {"enemy", "Enemy", Physics::kHittableLayer, true, true},
        {"ground, whatever its tag", "Player", 0, false, true},
    };
    auto* bullet = ProjectileTemplate<Bullet>("Bullet", "Player", 10, 0.1f);
    bullet->scatter = 0;
    bullet->collisionEffect = EffectTemplate("Flash");
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget* t = Victim(c.name, {0, 0, 0.3f}, c.tag);
        // Layer 0 takes the target off the hittable layer. The bullet then treats it as ground: it
        // ends and flashes even though the tag is its own, but deals no damage.
        t->gameObject().setLayer(c.layer);
        // Flashes from earlier cases may still be showing, so each case counts only what it adds.
        size_t flashes = Shown("Flash");
        Mount* shot = bullet->Instantiate({0, 0, 0}, math::Identity(), 1);
        Frame();
        EXPECT_EQ(t->hits.size(), c.hit ? 1u : 0u);
        if (c.hit) {
            // The last argument of Instantiate comes out again as the weapon of the hit, which is
            // how a hit is traced to its shooter.
            EXPECT_EQ(t->hits[0].weapon, 1);
        }
        EXPECT_EQ(!shot->gameObject().activeSelf(), c.ends);
        EXPECT_EQ(Shown("Flash") - flashes, c.ends ? 1u : 0u);
        // The own-side case leaves its bullet flying. Both it and the target are cleared away, or
        // they could meet the next case's target or bullet.
        if (shot->gameObject().activeSelf()) shot->Remove();
        t->gameObject().SetActive(false);
    }
}

// Every kind shares the contact guard of their base: a contact delivered to a projectile that
// is back in the pool (it ended earlier in the same step) damages nothing and shows nothing.
TEST_F(ProjectileTest, AProjectileBackInThePoolTakesNoLateContact) {
    auto* bullet = ProjectileTemplate<Bullet>("LateBullet", "Player", 10, 0.1f);
    bullet->collisionEffect = EffectTemplate("LateFlash");
    auto* shell = ProjectileTemplate<Shell>("LateShell", "Player", 10, 0.1f);
    shell->explosionEffect = EffectTemplate("LateShellBoom");
    auto* bomb = ProjectileTemplate<Bomb>("LateBomb", "Player", 10, 0.1f);
    bomb->explosionEffect = EffectTemplate("LateBombBoom");
    // Far off the line of the shots, which start at (0, 5, 0), so the only contact is the one
    // delivered by hand below.
    RecordingTarget* t = Victim("Enemy", {0, 20, 40}, "Enemy");
    auto* enemyCollider = t->GetComponent<SphereCollider>();
    for (Mount* kind :
         {static_cast<Mount*>(bullet), static_cast<Mount*>(shell), static_cast<Mount*>(bomb)}) {
        SCOPED_TRACE(kind->gameObject().name());
        Mount* shot = kind->Instantiate({0, 5, 0}, math::Identity(), 1);
        // The order matters: the shot is pooled first and told of the contact afterwards. The
        // object still exists in the pool, so the call is valid and only the guard in the
        // projectile can stop it.
        shot->Remove();
        shot->OnTriggerEnter(*enemyCollider);
    }
    Frame();
    EXPECT_TRUE(t->hits.empty());
    for (const char* effect : {"LateFlash", "LateShellBoom", "LateBombBoom"})
        EXPECT_EQ(Shown(effect), 0u) << effect;
}

// Flight time depends on range and speed alone: 2 s is 100 frames of 0.02 s. Checking after 99 and
// after 101 leaves one frame for rounding on each side.
TEST_F(ProjectileTest, ShellLandsAfterRangeOverSpeedWhateverItsArc) {
    for (float lift : {0.0f, 1.0f, 6.0f}) {
        SCOPED_TRACE(lift);
        // The lift is part of both names, so each pass has its own template and its own effect
        // count, which can then be expected to be exactly 1.
        auto* shell = ProjectileTemplate<Shell>("Shell" + std::to_string(lift), "Enemy");
        shell->height = {0, lift, 0};
        shell->explosionEffect = EffectTemplate("Boom" + std::to_string(lift));
        Mount* shot = shell->Instantiate({0, 3, 0}, math::Identity(), 0); // 10 / 5 = 2 s
        Frames(99);
        EXPECT_TRUE(shot->gameObject().activeSelf());
        EXPECT_NEAR(shot->position().z, 10, 0.2f); // near the end point on the ground
        // A higher arc comes down more steeply, so one frame before landing the shell is further
        // from the ground. The tolerance grows with it, from 0.2 without lift to 0.5 at lift 6.
        EXPECT_NEAR(shot->position().y, 0, 0.2f + lift * 0.05f);
        Frames(2);
        EXPECT_FALSE(shot->gameObject().activeSelf());
        EXPECT_EQ(Shown("Boom" + std::to_string(lift)), 1u);
    }
}

TEST_F(ProjectileTest, AreaExplosionHitsATargetOncePerColliderAndSkipsItsOwnSide) {
    RecordingTarget* enemy = Victim("Enemy", {0, 0, 0.5f}, "Enemy");
    Sphere(&enemy->gameObject(), 0.2f); // a second collider of the same target
    RecordingTarget* friendly = Victim("Friend", {0, 0, -0.5f}, "Player");
    RecordingTarget* far = Victim("Far", {0, 0, 5}, "Enemy");
    auto* blast = ProjectileTemplate<Explosion>("Blast", "Player", 10);
    // The damage is dealt inside Instantiate; no frame passes before the checks.
    blast->Instantiate({0, 0, 0}, math::Identity(), 1);
    EXPECT_EQ(enemy->hits.size(), 2u);
    EXPECT_FLOAT_EQ(enemy->armor.injury(), 20); // full amount for each, no falloff
    EXPECT_EQ(enemy->hits[0].weapon, 1);
    EXPECT_TRUE(friendly->hits.empty());
    EXPECT_TRUE(far->hits.empty());
}

// The first collider's 10 damage uses up the whole health of 10 and sends the plane to the pool
// while the blast still has the second collider to handle. That second hit must do nothing, or
// onDestroyed would be raised twice and the plane pooled twice.
TEST_F(ProjectileTest, AreaExplosionOverTwoCollidersOfAPlaneDestroysAndPoolsItOnce) {
    GameObject* o = rt.CreateTemplateObject("Plane");
    o->setTag("Enemy");
    o->setLayer(Physics::kHittableLayer);
    Sphere(o, 0.5f);
    Sphere(o, 0.3f);
    auto* plane = o->AddComponent<Airplane>();
    plane->armor.type = Armor::Type::Aircraft;
    plane->armor.health = 10;
    Airplane* live = plane->Instantiate({0, 0, 0.5f}, math::Identity());
    int destroyed = 0;
    // Subscribed on the live plane, not on the template it was made from, because the live one is
    // what the blast destroys.
    live->onDestroyed.Subscribe(nullptr, 1, [&](Target&) { ++destroyed; });
    Frame();
    ProjectileTemplate<Explosion>("Blast", "Player", 10)->Instantiate({}, math::Identity(), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Idle("Plane"), 1u);
    // Injury left on a pooled plane would be carried into its next flight.
    EXPECT_FLOAT_EQ(live->armor.injury(), 0); // the pooled plane was not hurt again
}

TEST_F(ProjectileTest, ExplosionGoesBackToThePoolAfterItsDamageStep) {
    RecordingTarget* enemy = Victim("Enemy", {0, 0, 0.5f}, "Enemy");
    auto* blast = ProjectileTemplate<Explosion>("Blast", "Player", 10);
    Mount* first = blast->Instantiate({}, math::Identity(), 0);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(Idle("Blast"), 1u);
    Mount* second = blast->Instantiate({}, math::Identity(), 0);
    EXPECT_EQ(second, first); // reused, so blasts do not pile up in the scene
    // One hit from each blast: the reused instance has to do its damage again, not only come back.
    EXPECT_EQ(enemy->hits.size(), 2u);
}

// Two aimed shells of opposite sides, each inside the other's blast, each with its hit box.
TEST_F(ProjectileTest, AimedShellsInEachOthersBlastExplodeOnceEach) {
    auto make = [&](const std::string& name, const std::string& tag) {
        auto* shell = ProjectileTemplate<AimShell>(name, tag, 10);
        shell->splashRange = 2;
        shell->explosionEffect = EffectTemplate(name + "Boom");
        GameObject* box = rt.CreateTemplateObject(name + "Box");
        box->setTag(tag);
        // With the shell's own tag and the hittable layer, the box is something the other side's
        // blast can find, while a blast of its own side passes over it.
        box->setLayer(Physics::kHittableLayer);
        Sphere(box, 0.2f);
        box->AddComponent<ExplosionShell>()->aimShell = shell;
        box->transform().SetParent(&shell->gameObject().transform(), false);
        return shell;
    };
    // The shells start 1 apart with a splash range of 2, and the tank sits halfway, 0.5 from each,
    // so both blasts cover everything here.
    AimShell* a = make("A", "Enemy")->Instantiate({0, 5, 0}, math::Identity(), {0, 0, 10}, 0);
    AimShell* b = make("B", "Player")->Instantiate({0, 5, 1}, math::Identity(), {0, 0, -10}, 1);
    RecordingTarget* tank = Victim("Tank", {0, 5, 0.5f}, "Neutral");
    // Only a is set off by hand. Its blast sets off b, whose blast reaches back to a while a is
    // still exploding. Each shell must therefore count as spent before its damage goes out, or the
    // two would keep triggering each other.
    a->Explosion();
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(Shown("ABoom"), 1u);
    EXPECT_EQ(Shown("BBoom"), 1u);
    EXPECT_EQ(tank->hits.size(), 2u); // one blast each
    // A reused shell explodes again in its new life.
    AimShell* again = static_cast<AimShell*>(
        SceneResources::current()->resources["A"].front().get()->GetComponent<AimShell>());
    // Instantiating through the pooled instance takes that same instance out again, so whatever
    // marked it as spent has to be reset on the way. The new start at height 20 is well away from
    // the tank.
    AimShell* reused = again->Instantiate({0, 20, 0}, math::Identity(), {0, 0, 10}, 0);
    EXPECT_EQ(reused, a);
    reused->Explosion();
    EXPECT_EQ(Shown("ABoom"), 2u);
}

TEST_F(ProjectileTest, AimedShellFollowsItsArcToTheAimPointNoseAlongTheCurve) {
    auto* shell = ProjectileTemplate<AimShell>("Aimed", "Enemy");
    shell->speed = 10; // 10 / 10 = 1 s
    AimShell* shot = shell->Instantiate({0, 0, 0}, math::Identity(), {0, 4, 8}, 0);
    Frames(25);
    // After 25 frames the shell is halfway, at 0.5 s. Velocity takes the share of the flight from
    // 0 to 1, hence the division by the flight time of 1 s.
    EXPECT_TRUE(math::Approximately(shot->forward(),
                                    math::Normalize(shot->quadBez.Velocity(shot->timer / 1))));
    Frames(24);
    EXPECT_NEAR(shot->position().z, 8, 0.4f);
    Frames(2);
    EXPECT_FALSE(shot->gameObject().activeSelf());
}

// The fall has no acceleration: gravity is used as a speed, so 4 units at 2 a second take 2 s.
// After 50 frames, 1 s, the bomb is at 4 - 2 = 2; an accelerated fall from rest would still be at
// 3.
TEST_F(ProjectileTest, BombFallsAtConstantSpeedToThePredictedImpact) {
    auto* bomb = ProjectileTemplate<Bomb>("Bomb", "Player");
    bomb->gravity = 2;
    bomb->speed = 1;
    Mount* shot = bomb->Instantiate({0, 4, 0}, math::Identity(), 1); // 2 s, 2 units ahead
    auto* b = static_cast<Bomb*>(shot);
    EXPECT_FLOAT_EQ(b->height, 0);
    Frames(50);
    EXPECT_NEAR(shot->position().y, 2, 0.05f);
    EXPECT_LT(shot->forward().y, 0); // the nose turns down
    Frames(52);
    EXPECT_FALSE(shot->gameObject().activeSelf());
}

// With the start already under the ground at height 0 there is no fall left to time, so the bomb
// has to go off at once instead of waiting for an impact that lies behind it.
TEST_F(ProjectileTest, BombReleasedBelowTheGroundExplodesInItsFirstFrame) {
    RecordingTarget* enemy = Victim("Enemy", {0, -1, 0.5f}, "Enemy");
    auto* bomb = ProjectileTemplate<Bomb>("Bomb", "Player");
    Mount* shot = bomb->Instantiate({0, -1, 0}, math::Identity(), 1);
    Frame();
    EXPECT_FALSE(shot->gameObject().activeSelf());
    // Stops the test here if nothing was hit, since the first recorded point is read next.
    ASSERT_EQ(enemy->hits.size(), 1u);
    // The bounds' closest point, not the bomb's position.
    EXPECT_TRUE(math::Approximately(enemy->points[0], {0, -1, 0}));
}

// The last argument of Victim is matched against the weapon number of the bomb, here 1. The friend
// shares the bomb's tag but has number 0 and is hit, so the tag plays no part.
TEST_F(ProjectileTest, IdBombSparesOnlyItsOwnerWhateverTheSides) {
    RecordingTarget* player = Victim("Player", {0, -1, 0.2f}, "Player", 100, 1);
    RecordingTarget* friendly = Victim("Friend", {0, -1, -0.2f}, "Player", 100, 0);
    RecordingTarget* enemy = Victim("Enemy", {0, -1, 0.4f}, "Enemy", 100, 2);
    auto* bomb = ProjectileTemplate<IdBomb>("IdBomb", "Player");
    Mount* shot = bomb->Instantiate({0, -1, 0}, math::Identity(), 1);
    Frame();
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_TRUE(player->hits.empty());
    EXPECT_EQ(friendly->hits.size(), 1u);
    EXPECT_EQ(enemy->hits.size(), 1u);
}

TEST_F(ProjectileTest, IdBombFallsThroughItsOwnerAndBurstsOnAnyoneElse) {
    auto* bomb = ProjectileTemplate<IdBomb>("IdBomb", "Player", 10, 0.1f);
    bomb->gravity = 1;
    bomb->speed = 0;
    // The owner is placed 0.1 below the release point, so the bomb is falling through it from the
    // start. In 3 frames at 1 unit a second it drops just 0.06.
    RecordingTarget* player = Victim("Player", {0, 4.9f, 0}, "Player", 100, 1);
    Mount* shot = bomb->Instantiate({0, 5, 0}, math::Identity(), 1);
    Frames(3);
    EXPECT_TRUE(shot->gameObject().activeSelf());
    EXPECT_TRUE(player->hits.empty());
    // Placed right on the falling bomb, so the next step brings the contact. The owner is still
    // inside the burst that follows and must be spared by that as well.
    RecordingTarget* wingman = Victim("Wingman", shot->position(), "Player", 100, 0);
    Frame();
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_EQ(wingman->hits.size(), 1u);
    EXPECT_TRUE(player->hits.empty());
}

// Unlike a bullet, the blade is not used up by a hit: it cuts the enemy once in this frame and
// stays in the scene.
TEST_F(ProjectileTest, ScrewCutsOtherSidesOnContactAndStaysOn) {
    auto* screw = ProjectileTemplate<Screw>("Screw", "Player", 10, 0.5f);
    Mount* blade = screw->Instantiate({0, 0, 0}, math::Identity(), 1);
    RecordingTarget* enemy = Victim("Enemy", {0, 0, 0.5f}, "Enemy");
    RecordingTarget* friendly = Victim("Friend", {0, 0, -0.5f}, "Player");
    Frame();
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_TRUE(friendly->hits.empty());
    EXPECT_TRUE(blade->gameObject().activeSelf());
}

// Flight time is range divided by speed for the bullet and shell, and height divided by gravity
// for the bomb, so a zero divisor means no end. The bullet is first checked unchanged, to show
// that the one problem comes from the zero.
TEST_F(ProjectileTest, FlightThatCouldNeverEndIsADataError) {
    auto* bullet = ProjectileTemplate<Bullet>("Bullet", "");
    auto* shell = ProjectileTemplate<Shell>("Shell", "");
    auto* bomb = ProjectileTemplate<Bomb>("Bomb", "");
    EXPECT_TRUE(Problems(*bullet).empty());
    bullet->speed = 0;
    shell->speed = 0;
    bomb->gravity = 0;
    EXPECT_EQ(Problems(*bullet).size(), 1u);
    EXPECT_EQ(Problems(*shell).size(), 1u);
    EXPECT_EQ(Problems(*bomb).size(), 1u);
}

// --- trails -------------------------------------------------------------------------------

TEST_F(ProjectileTest, AProjectileCarriesItsTrailAndLeavesItToFadeWhereItEnded) {
    engine::GameObject* trailT = rt.CreateTemplateObject("Tracer");
    auto* drawing = trailT->AddComponent<engine::TrailRenderer>();
    drawing->time = 0.1f;
    auto* tracer = trailT->AddComponent<Trail>();
    tracer->trailRenderer = drawing;
    auto* bullet = ProjectileTemplate<Bullet>("Bullet", "Player", 10, 0.1f);
    bullet->range = 1;
    bullet->speed = 10;
    bullet->scatter = 0;
    bullet->trailPrefab = tracer;
    Mount* shot = bullet->Instantiate({0, 5, 0}, math::Identity(), 1);
    Frame(); // taken in the bullet's first frame update
    // Kept as a plain pointer because the shot lets go of its own handle when it ends, and the
    // trail is still examined after that.
    Trail* trail = shot->trail.get();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->parent(), &shot->transform());
    EXPECT_TRUE(trail->trailRenderer->enabled());
    // Ends by itself once the bullet has flown its range of 1, about 0.1 s.
    while (shot->gameObject().activeSelf())
        Frame();
    // Released where the bullet ended: detached, still drawn, not yet back in the pool.
    EXPECT_EQ(trail->parent(), nullptr);
    EXPECT_TRUE(trail->gameObject().activeSelf());
    EXPECT_EQ(shot->trail.get(), nullptr);
    Frames(14); // 0.28 s: still inside the drawing's 0.1 s + 0.2 s
    EXPECT_TRUE(trail->gameObject().activeSelf());
    // 16 frames make 0.32 s, past the 0.3 s the trail is given to fade.
    Frames(2);
    EXPECT_FALSE(trail->gameObject().activeSelf());
    EXPECT_FALSE(trail->trailRenderer->enabled());
    // The next shot takes the same trail again, cleared.
    Mount* again = bullet->Instantiate({0, 5, 0}, math::Identity(), 1);
    Frame();
    EXPECT_EQ(again->trail.get(), trail);
    // Points kept from the first flight would draw a line from where that bullet ended to the new
    // muzzle. At most the new starting point may be there.
    EXPECT_LE(trail->trailRenderer->positionCount(), 1);
}

} // namespace
