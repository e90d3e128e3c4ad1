// The airship bombardier: when it drops, on whom, and when it holds its bombs.
#include "crews/Bombardier.h"

#include "CrewFixture.h"
#include "CrewProbes.h"
#include "engine/core/FieldCodecs.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// One bit for each armor class, at the position of its enumerator. Aircraft is left out, so a foe
// of that class can stand for an unmasked target.
constexpr int GROUND =
    (1 << static_cast<int>(Armor::Type::Vehicles)) | (1 << static_cast<int>(Armor::Type::Infantry));

// An airship that counts the drops its bombardier orders.
class CrewAirship : public Airship {
    SKY_COMPONENT(CrewAirship, Airship)

public:
    int drops = 0;
    void DropBomb() override { ++drops; }
};

// Ties a bombardier to a counting airship and a bay whose readiness the test sets. Tests call
// FixedUpdate directly, so each call is exactly one decision.
class BombardierTest : public CrewFixture {
protected:
    BombardierTest() {
        ship = rt.CreateObject("Airship")->AddComponent<CrewAirship>();
        bay = rt.CreateObject("Bay")->AddComponent<CrewLauncher>();
        ship->bombLauncher = bay;
        bombardier = rt.CreateObject("Bombardier")->AddComponent<Bombardier>();
        bombardier->airship = ship;
        bombardier->unitMask = GROUND;
        bombardier->setPosition({0, 10, 0}); // facing +z: the drop point is at z = 1
        bombardier->InitComander(*general);
    }
    CrewAirship* ship = nullptr;
    CrewLauncher* bay = nullptr;
    Bombardier* bombardier = nullptr;
};

// Distance is measured in the horizontal plane from a point `advance` ahead, and must be strictly
// below 0.5. With advance 1 a foe at z = 1.4 is 0.4 away and is bombed, while one at 1.5 is
// exactly 0.5 away and is not.
TEST_F(BombardierTest, DropsOnAMaskedEnemyNearTheDropPointAtAnyHeight) {
    using T = Armor::Type;
    const struct {
        const char* name;
        float advance;
        T type;
        Vec3 foeAt;
        bool drops;
    } cases[] = {
        {"right under the drop point", 1, T::Vehicles, {0, 0, 1}, true},
        {"within 0.5 ahead", 1, T::Infantry, {0, 0, 1.4f}, true},
        {"within 0.5 short", 1, T::Vehicles, {0, 0, 0.6f}, true},
        {"0.5 off is too far", 1, T::Vehicles, {0, 0, 1.5f}, false},
        {"far above the airship", 1, T::Vehicles, {0, 50, 1}, true},
        {"far below", 1, T::Vehicles, {0, -50, 1}, true},
        {"not of a masked class", 1, T::Aircraft, {0, 0, 1}, false},
        {"a longer advance moves the drop point", 3, T::Vehicles, {0, 0, 3}, true},
        {"and leaves the old one", 3, T::Vehicles, {0, 0, 1}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The foe of the previous case must go, or it could draw a bomb in this one. The loop
        // walks a copy because RemoveUnit changes the side's own list.
        for (auto& ref : std::vector<Ref<Target>>(theirs->units()))
            theirs->RemoveUnit(*ref);
        ship->drops = 0;
        bombardier->advance = c.advance;
        Foe(c.type, c.foeAt);
        bombardier->FixedUpdate();
        EXPECT_EQ(ship->drops, c.drops ? 1 : 0);
    }
}

TEST_F(BombardierTest, TheDropPointFollowsItsForward) {
    bombardier->setForward({0, 0, -1});
    // Facing -z, the drop point is at z = -1, so this foe is 2 away. It stays in place, and only
    // the second foe can cause the drop.
    Foe(Armor::Type::Vehicles, {0, 0, 1});
    bombardier->FixedUpdate();
    EXPECT_EQ(ship->drops, 0);
    Foe(Armor::Type::Vehicles, {0, 0, -1});
    bombardier->FixedUpdate();
    EXPECT_EQ(ship->drops, 1);
}

// The foes are 0 and 0.2 from the drop point, so both qualify, yet a single order is given.
TEST_F(BombardierTest, OneDropPerStepWhateverTheNumberUnderIt) {
    Foe(Armor::Type::Vehicles, {0, 0, 1});
    Foe(Armor::Type::Infantry, {0, 0, 1.2f});
    bombardier->FixedUpdate();
    EXPECT_EQ(ship->drops, 1);
}

TEST_F(BombardierTest, HoldsItsBombsWhileTheBayIsNotReady) {
    Foe(Armor::Type::Vehicles, {0, 0, 1});
    bay->loaded = false;
    bombardier->FixedUpdate();
    EXPECT_EQ(ship->drops, 0);
    // A missing launcher counts as not ready: the step has to pass without a drop and without
    // using the null pointer.
    ship->bombLauncher = nullptr;
    bombardier->FixedUpdate();
    EXPECT_EQ(ship->drops, 0);
}

// The airship, the mask and a foe are all in place; only the InitComander call is left out, so the
// lack of a drop comes from that.
TEST_F(BombardierTest, WithoutACommanderSeesNobody) {
    auto* idle = rt.CreateObject("Idle bombardier")->AddComponent<Bombardier>();
    idle->airship = ship;
    idle->unitMask = GROUND;
    Foe(Armor::Type::Vehicles, {0, 0, 1});
    idle->FixedUpdate();
    EXPECT_EQ(ship->drops, 0);
}

TEST_F(BombardierTest, DataCheckNamesAMissingAirship) {
    EXPECT_TRUE(Problems(*bombardier).empty());
    bombardier->airship = nullptr;
    // Names matches a report that starts with "airship:", so the checker's message has to keep the
    // field name first.
    EXPECT_TRUE(Names(Problems(*bombardier), "airship"));
    bombardier->FixedUpdate(); // and does nothing at run time
}

} // namespace

SKY_REFLECT(CrewAirship) {}
