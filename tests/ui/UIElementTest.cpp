// Elements: showing by layer, depth, containers, registration, views and relative layout.
#include "UITestScene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "text/PlaneEditor.h"
#include "ui/RelativeLayout.h"
#include "ui/UIButton.h"
#include "ui/UIContainer.h"
#include "ui/UIElementEditor.h"
#include "ui/UILayer.h"
#include "ui/UIView.h"

using namespace uitest;

namespace {

// Checks basic elements and the relative layout in small hand-built scenes. Showing is tested
// through object layers: a shown element sits on layer 8 and a hidden one on layer 9, and
// containers pass the change on to the elements below them. Other tests cover depth, listeners
// that register with the touch source on their parent, views that forward to mesh parts, and
// copied panels. The layout tests give an object its rules, run a frame so that they apply, and
// compare the position with the screen edges or a target.
class UIElementTest : public UITestScene {};

TEST_F(UIElementTest, DepthIsLocalZTimesAHundredRounded) {
    auto* e = Add<UIElement>(Make("E"));
    // 0.034 * 100 is 3.4, which rounds to 3. Writing goes the other way, -5 / 100 = -0.05, and
    // must leave x and y alone.
    e->setLocalPosition(Vec3(3, 4, 0.034f));
    EXPECT_EQ(e->depth(), 3);
    e->setDepth(-5);
    EXPECT_NEAR(e->localPosition().z, -0.05f, 1e-6);
    EXPECT_EQ(e->localPosition().x, 3);
    EXPECT_EQ(e->depth(), -5);
}

TEST_F(UIElementTest, ContainersPassShowDownThroughElementsOnly) {
    GameObject* root = Make("Root");
    auto* outer = Add<UIContainer>(root);
    GameObject* inner = Make("Inner", root);
    Add<UIContainer>(inner);
    GameObject* leaf = Make("Leaf", inner);
    Add<UIElement>(leaf);
    GameObject* plain = Make("Plain", root); // no element: not reached
    auto* element = Add<UIElement>(Make("Element", root));
    GameObject* underElement = Make("UnderElement", &element->gameObject());
    Add<UIElement>(underElement); // a plain element does not reach its children
    // The change runs from root to inner to leaf because each step is a container with an element
    // below it. It reaches element but stops there, since element isn't a container.
    outer->setShow(false);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(inner->layer(), 9);
    EXPECT_EQ(leaf->layer(), 9);
    EXPECT_EQ(plain->layer(), 8);
    EXPECT_EQ(element->gameObject().layer(), 9);
    EXPECT_EQ(underElement->layer(), 8);
    outer->setShow(true);
    EXPECT_EQ(leaf->layer(), 8);
    EXPECT_TRUE(outer->show());
}

TEST_F(UIElementTest, ListenersRegisterWithTheSourceOnTheirParentWhileEnabled) {
    GameObject* layerObject = Make("Layer", &manager->gameObject());
    // The layer has a router of its own, so a button directly below it is listed there.
    auto* layer = Add<UILayer>(layerObject, [](UILayer& l) { l.size = Vec2(500, 500); });
    auto* button =
        Add<UIButton>(Make("B", layerObject), [](UIButton& b) { b.size = Vec2(10, 10); });
    // Under a plain container inside the layer: never offered touches.
    GameObject* box = Make("Box", layerObject);
    Add<UIContainer>(box);
    auto* nested = Add<UIButton>(Make("Nested", box));
    // nested is missing from the list because its direct parent is a plain container, and the
    // search for a source doesn't go further up.
    EXPECT_EQ(layer->router().listeners(), (std::vector<UIEventListener*>{button}));
    button->setEnabled(false);
    EXPECT_TRUE(layer->router().listeners().empty());
    button->setEnabled(true);
    // Changing the parent while enabled has to move the registration too, off the layer's list and
    // onto the manager's.
    button->setParent(&manager->transform());
    EXPECT_TRUE(layer->router().listeners().empty());
    // The manager may have other listeners, so the test searches its list and doesn't compare it
    // as a whole.
    auto top = manager->router().listeners();
    EXPECT_NE(std::find(top.begin(), top.end(), button), top.end());
    EXPECT_EQ(std::find(top.begin(), top.end(), nested), top.end());
}

TEST_F(UIElementTest, ViewForwardsAlphaAndTexture) {
    GameObject* o = Make("Picture");
    o->AddComponent<engine::MeshFilter>();
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    auto* editor = o->AddComponent<PlaneEditor>();
    auto* view = o->AddComponent<UIView>();
    view->setAlpha(0.25f);
    EXPECT_FLOAT_EQ(editor->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(view->alpha(), 0.25f);
    auto tex = engine::Texture::Solid(engine::Color(1, 0, 0, 1));
    // The texture is kept in the renderer's material. Without a material there is nowhere to put
    // it, so the view goes on reporting null until one is set below.
    view->setTexture(tex); // no material: nothing
    EXPECT_EQ(view->texture(), nullptr);
    renderer->setSharedMaterial(std::make_shared<engine::Material>());
    view->setTexture(tex);
    EXPECT_EQ(view->texture(), tex);
}

TEST_F(UIElementTest, DublecateGivesTheCopyPrivateMeshes) {
    GameObject* o = Make("Panel", &manager->gameObject());
    // The original needs a mesh for the last check: a copy that merely shared it would hold the
    // same pointer, and editing one panel would change the other.
    o->AddComponent<engine::MeshFilter>()->setSharedMesh(std::make_shared<engine::Mesh>());
    auto* editor = o->AddComponent<UIElementEditor>();
    o->transform().setPosition(Vec3(10, 20, 0));
    UIElementEditor* copy = editor->Dublecate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &manager->transform());
    EXPECT_EQ(copy->transform().position(), Vec3(10, 20, 0));
    EXPECT_NE(copy->GetComponent<engine::MeshFilter>()->sharedMesh(),
              o->GetComponent<engine::MeshFilter>()->sharedMesh());
}

// --- relative layout (1136 × 640: x −568 … 568, y −320 … 320)

class RelativeLayoutTest : public UITestScene {
protected:
    using Rule = RelativeLayout::Rule;
    using A = RelativeLayout::Alignment;
    // The rules are set in the setup callback, so they are complete before the frame below applies
    // them.
    RelativeLayout* Layout(GameObject* o, std::vector<Rule> rules) {
        auto* l = Add<RelativeLayout>(o, [&](RelativeLayout& r) { r.rules = rules; });
        Frame(); // rules apply before the first frame
        return l;
    }
};

TEST_F(RelativeLayoutTest, EdgesOffsetsAndTargets) {
    GameObject* target = Make("Target");
    target->transform().setPosition(Vec3(100, -50, 0));
    struct Case {
        Rule rule;
        Vec3 expected;
    };
    // Offsets point inward from the edge: right gives 568 - 40 = 528, left -568 + 10 = -558 and
    // top 320 - 20 = 300. With a target its position replaces the edge: 100 - 40 = 60 and -50 + 20
    // = -30. The axis a rule doesn't name keeps its starting value.
    const Case cases[] = {
        {{A::Right, nullptr, 40, false}, {528, 7, 1}},
        {{A::Right, &target->transform(), 40, false}, {60, 7, 1}},
        {{A::Left, nullptr, 10, false}, {-558, 7, 1}},
        {{A::Top, nullptr, 20, false}, {5, 300, 1}},
        {{A::Bottom, &target->transform(), 20, false}, {5, -30, 1}},
    };
    for (const auto& c : cases) {
        GameObject* o = Make("Pinned");
        o->transform().setPosition(Vec3(5, 7, 1));
        Layout(o, {c.rule});
        EXPECT_EQ(o->transform().position(), c.expected) << int(c.rule.alignment);
    }
}

TEST_F(RelativeLayoutTest, CornerAndTheLaterRuleOnOneAxis) {
    GameObject* o = Make("Corner");
    Layout(o, {{A::Left, nullptr, 10, false},
               {A::Top, nullptr, 10, false},
               {A::Right, nullptr, 0, false}});
    // Left alone would give x = -558, but Right comes later on the same axis and wins with 568 -
    // 0. Top is alone on its axis and gives 320 - 10 = 310.
    EXPECT_EQ(o->transform().position(), Vec3(568, 310, 0));
}

TEST_F(RelativeLayoutTest, SafeAreaRulesFollowLaterChangesFullScreenRulesDoNot) {
    GameObject* safe = Make("Safe");
    GameObject* full = Make("Full");
    Layout(safe, {{A::Left, nullptr, 10, true}});
    Layout(full, {{A::Left, nullptr, 10, false}});
    EXPECT_NEAR(safe->transform().position().x, -558, 1e-3);
    // The safe area now begins 44 from the left, at -568 + 44 = -524, and the offset of 10 puts
    // the object at -514. No frame runs before the check, so the layout has to react within this
    // call.
    manager->UpdateSaveScreen({44, 0, 1048, 640}); // a notch on the left
    EXPECT_NEAR(safe->transform().position().x, -514, 1e-3);
    EXPECT_NEAR(full->transform().position().x, -558, 1e-3);
    // A destroyed layout stops following.
    rt.DestroyImmediate(safe->GetComponent<RelativeLayout>());
    // Back to the full screen: a layout that still listened would return to -558, so staying at
    // -514 shows that it has let go.
    manager->UpdateSaveScreen({0, 0, 1136, 640});
    EXPECT_NEAR(safe->transform().position().x, -514, 1e-3);
}

TEST_F(RelativeLayoutTest, RemovingRules) {
    GameObject* o = Make("O");
    auto* l = Add<RelativeLayout>(o);
    Rule a{A::Left, nullptr, 1, false}, b{A::Top, nullptr, 2, false};
    l->AddRule(a);
    l->AddRule(b);
    l->AddRule(a);
    // The list is {a, b, a} and the first match goes, which leaves {b, a}. That is why the Top
    // rule is now at index 0.
    l->RemoveRule(a);
    ASSERT_EQ(l->rules.size(), 2u);
    EXPECT_EQ(l->rules[0].alignment, A::Top);
    // Without an argument one rule goes per call, so two calls empty the list and the third meets
    // an empty one.
    l->RemoveRule();
    l->RemoveRule();
    l->RemoveRule(); // empty: nothing
    EXPECT_TRUE(l->rules.empty());
}

} // namespace
