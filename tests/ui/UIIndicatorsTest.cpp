// Indicators, bars and fields: how a value maps onto the child elements, meshes and labels,
// and that each keeps its value through hiding and showing.
#include "UITestScene.h"
#include "engine/render/Renderer.h"
#include "text/MutablePlaneEditor.h"
#include "ui/UIBorder.h"
#include "ui/UICountIndicator.h"
#include "ui/UIIndicator.h"
#include "ui/UILinearProgressBar.h"
#include "ui/UIParamBar.h"
#include "ui/UIParamField.h"

namespace {

using namespace uitest;

// Sets values on indicators, bars and fields and checks what reaches the elements, meshes and
// labels below them. Tests assemble a small object tree, hand the children to the component in its
// setup callback, and then run a table of values with the expected picture. Two rules recur: a
// value outside the range is cut for display, and a state chosen while hidden is kept until the
// component is shown.
class UIIndicatorsTest : public UITestScene {
protected:
    UIElement* Element(const std::string& name, GameObject* parent) {
        return Add<UIElement>(Make(name, parent));
    }
    UIText* Label(const std::string& name, GameObject* parent) {
        // The text and its renderer share one object, and the renderer goes on first so that it is
        // there when the text is added.
        GameObject* o = Make(name, parent);
        Add<UITextRenderer>(o);
        return Add<UIText>(o);
    }
};

TEST_F(UIIndicatorsTest, IndicatorShowsItsStateOnlyWhileShown) {
    GameObject* o = Make("Indicator");
    std::vector<UIElement*> states;
    for (int i = 0; i < 3; ++i)
        states.push_back(Element("S" + std::to_string(i), o));
    auto* ind = Add<UIIndicator>(o, [&](UIIndicator& ind) {
        for (UIElement* s : states)
            ind.states.emplace_back(s);
        ind.states.emplace_back(); // a missing element is skipped
    });
    ind->setShow(false);
    // Chosen while the indicator is hidden: the number is stored, but no element may appear before
    // the indicator itself does.
    ind->SetState(2);
    for (UIElement* s : states)
        EXPECT_FALSE(s->show());
    ind->setShow(true);
    EXPECT_FALSE(states[0]->show());
    EXPECT_FALSE(states[1]->show());
    EXPECT_TRUE(states[2]->show());
    // Changing the state while shown must swap the elements at once, lighting the new one and
    // hiding the old.
    ind->SetState(0);
    EXPECT_TRUE(states[0]->show());
    EXPECT_FALSE(states[2]->show());
    EXPECT_EQ(ind->state, 0);
}

TEST_F(UIIndicatorsTest, LinearBarDrawsTheClampedShareAndReportsTheRawValue) {
    GameObject* o = Make("Bar");
    o->AddComponent<engine::MeshFilter>();
    // A plane 200 wide makes the share easy to read from the mesh: 0.5 draws 100 and 0.25 draws
    // 50.
    auto* plane = Add<MutablePlaneEditor>(o, [](MutablePlaneEditor& p) {
        p.sizeSource = {200, 10};
    });
    auto* bar = Add<UILinearProgressBar>(o);
    // A bar nobody has set yet counts as full.
    EXPECT_FLOAT_EQ(bar->progress(), 1);
    // Measures the mesh itself, from the smallest to the largest x, so the test sees what is drawn
    // and not the stored number. It starts from vertex 0, so the mesh must keep vertices even at
    // zero width.
    auto width = [&] {
        const auto& v = plane->sharedMesh()->vertices();
        float lo = v[0].x, hi = v[0].x;
        for (auto& p : v) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        return hi - lo;
    };
    // The clamp applies to drawing alone: 1.5 draws the full 200 and -0.2 draws nothing, yet
    // progress() returns both unchanged.
    struct Case {
        float value, drawnWidth;
    } cases[] = {{0.5f, 100}, {1.5f, 200}, {-0.2f, 0}, {0.25f, 50}};
    for (const Case& c : cases) {
        bar->setProgress(c.value);
        EXPECT_FLOAT_EQ(bar->progress(), c.value);
        EXPECT_NEAR(width(), c.drawnWidth, 1e-3f) << c.value;
    }
    bar->setAlpha(0.4f);
    EXPECT_FLOAT_EQ(bar->alpha(), 0.4f);
}

TEST_F(UIIndicatorsTest, ParamBarLightsTheFirstValueToggles) {
    GameObject* o = Make("ParamBar");
    std::vector<UIToggle*> toggles;
    for (int i = 0; i < 5; ++i) {
        GameObject* t = Make("T" + std::to_string(i), o);
        toggles.push_back(Add<UIToggle>(t));
    }
    auto* bar = Add<UIParamBar>(o, [&](UIParamBar& b) {
        for (UIToggle* t : toggles)
            b.elements.emplace_back(t);
    });
    // Toggle i is lit when i is below the value, so 3 lights toggles 0 to 2, 7 lights all five and
    // -1 none. The values go up and down, so toggles must also be switched off again.
    struct Case {
        int value, lit;
    } cases[] = {{3, 3}, {0, 0}, {7, 5}, {-1, 0}, {5, 5}};
    for (const Case& c : cases) {
        bar->SetValue(c.value);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(toggles[i]->selected, i < c.lit) << "value " << c.value << " toggle " << i;
    }
}

TEST_F(UIIndicatorsTest, HiddenFieldStaysHiddenUntilUnhiddenThenShowsAsAsked) {
    GameObject* o = Make("Field");
    UIText* value = Label("Value", o);
    auto* field = Add<UIParamField>(o, [&](UIParamField& f) { f.valueLabel = value; });
    field->setHidden(true);
    // Hiding outranks showing. The request is remembered, though, and takes effect as soon as the
    // field is unhidden.
    field->setShow(true);
    EXPECT_FALSE(field->show());
    field->setHidden(false);
    EXPECT_TRUE(field->show());
    field->setShow(false);
    // Unhiding restores the last request and doesn't show by itself; that request was false, so
    // the field stays away.
    field->setHidden(false);
    EXPECT_FALSE(field->show());

    // Numbers are shown rounded to whole ones. The half is the case to watch: 2.5 reads "2", not
    // "3".
    struct Case {
        float v;
        const char* shown;
    } cases[] = {{2.4f, "2"}, {2.6f, "3"}, {2.5f, "2"}, {-1.4f, "-1"}};
    for (const Case& c : cases) {
        field->SetValue(c.v);
        EXPECT_EQ(value->text(), c.shown) << c.v;
    }
    field->SetValue(42);
    EXPECT_EQ(value->text(), "42");
    // Text can be given in place of a number, together with a colour; the green part is checked
    // because it is zero in the red passed here.
    field->SetValue(std::string("n/a"), engine::Color{1, 0, 0, 1});
    EXPECT_EQ(value->text(), "n/a");
    EXPECT_FLOAT_EQ(value->color().g, 0);
}

TEST_F(UIIndicatorsTest, CountIndicatorFillsItsFormat) {
    EXPECT_EQ(UICountIndicator::Format("x {0}", 3), "x 3");
    // Each placeholder is filled, not just the first, and a format without one comes back
    // unchanged.
    EXPECT_EQ(UICountIndicator::Format("{0} of {0}", 12), "12 of 12");
    EXPECT_EQ(UICountIndicator::Format("none", 1), "none");
}

TEST_F(UIIndicatorsTest, BorderCoversTheWholeVisibleArea) {
    GameObject* o = Make("Border");
    o->AddComponent<engine::MeshFilter>();
    auto* plane = Add<MutablePlaneEditor>(o);
    // No size is given to the plane, so the 1136 by 640 below has to come from the camera's
    // visible area once a frame has run.
    Add<UIBorder>(o, [&](UIBorder& b) {
        b.uiCamera = manager->uiCamera;
        b.autoResize = true;
    });
    Frame();
    EXPECT_NEAR(plane->size().x, 1136, 1e-3f);
    EXPECT_NEAR(plane->size().y, 640, 1e-3f);
}

} // namespace
