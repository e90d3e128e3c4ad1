// The hangar's plane panel: the name goes to the label and each rating to its own bar, as lit
// segments; a panel missing a part fills the rest and is refused by the data checker.
#include "player/PlaneParams.h"

#include "tests/ui/UITestScene.h"
#include "text/UITextRenderer.h"
#include "ui/UIToggle.h"

namespace {

using namespace uitest;

class PlaneParamsTest : public UITestScene {
protected:
    UIParamBar* Bar(const std::string& name, GameObject* parent, std::vector<UIToggle*>& lit) {
        GameObject* o = Make(name, parent);
        for (int i = 0; i < 5; ++i)
            lit.push_back(Add<UIToggle>(Make(name + std::to_string(i), o)));
        return Add<UIParamBar>(o, [&](UIParamBar& b) {
            for (int i = 0; i < 5; ++i)
                b.elements.emplace_back(lit[static_cast<size_t>(i)]);
        });
    }
    static int Lit(const std::vector<UIToggle*>& toggles) {
        int n = 0;
        for (UIToggle* t : toggles)
            n += t->selected ? 1 : 0;
        return n;
    }
    static std::vector<std::string> Problems(const engine::Component& c) {
        return engine::TypeInfo::Validate(c);
    }
};

TEST_F(PlaneParamsTest, EachRatingLightsItsOwnBarAndTheNameShows) {
    GameObject* o = Make("PlaneParams");
    std::vector<UIToggle*> armor, speed, attack;
    UIParamBar* armorBar = Bar("Armor", o, armor);
    UIParamBar* speedBar = Bar("Speed", o, speed);
    UIParamBar* attackBar = Bar("Attack", o, attack);
    GameObject* l = Make("Name", o);
    Add<UITextRenderer>(l);
    UIText* label = Add<UIText>(l);
    auto* panel = Add<PlaneParams>(o, [&](PlaneParams& p) {
        p.armorBar = armorBar;
        p.speedBar = speedBar;
        p.attackBar = attackBar;
        p.planeNameLabel = label;
    });
    EXPECT_TRUE(Problems(*panel).empty());

    panel->SetParams("Magpie", 1, 5, 2);
    EXPECT_EQ(label->text(), "Magpie");
    EXPECT_EQ(Lit(armor), 1);
    EXPECT_EQ(Lit(speed), 5);
    EXPECT_EQ(Lit(attack), 2);

    panel->SetParams("Bulldog", 5, 0, 3); // paging on replaces every value
    EXPECT_EQ(label->text(), "Bulldog");
    EXPECT_EQ(Lit(armor), 5);
    EXPECT_EQ(Lit(speed), 0);
    EXPECT_EQ(Lit(attack), 3);

    // Hidden and shown again (the hangar's page changes), the bars keep their values.
    panel->setShow(false);
    panel->setShow(true);
    EXPECT_EQ(Lit(armor), 5);
    EXPECT_EQ(Lit(attack), 3);
}

TEST_F(PlaneParamsTest, MissingPartsAreSkippedAndReported) {
    GameObject* o = Make("PlaneParams");
    std::vector<UIToggle*> speed;
    UIParamBar* speedBar = Bar("Speed", o, speed);
    auto* panel = Add<PlaneParams>(o, [&](PlaneParams& p) { p.speedBar = speedBar; });
    panel->SetParams("Kestrel", 2, 4, 2);
    EXPECT_EQ(Lit(speed), 4);
    auto problems = Problems(*panel);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].rfind("armorBar:", 0), 0u);
    EXPECT_EQ(problems[1].rfind("attackBar:", 0), 0u);
    EXPECT_EQ(problems[2].rfind("planeNameLabel:", 0), 0u);
}

} // namespace
