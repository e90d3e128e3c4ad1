// Scene and template files: fields through the reflection table, references by path, template
// instances with overrides, and errors that name the file and the JSON pointer.
#include "engine/data/SceneLoader.h"

#include "engine/core/FieldCodecs.h"
#include "engine/data/DataChecker.h"
#include "engine/data/Resources.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The numbers run from 0 to 3 in the order written, and the name table below repeats them by hand,
// so a new or moved enumerator has to be changed in both places.
enum class Kind { Structure, Infantry, Vehicles, Aircraft };

// A plain struct used as a field. The reference inside it must be resolved like one held directly
// by the component, which the first test checks with range.anchor.
struct Range {
    float min = 0, max = 0;
    Ref<GameObject> anchor;
    static void Reflect(StructReflector<Range>& r) {
        SKY_FIELD(min);
        SKY_FIELD(max);
        SKY_FIELD(anchor);
    }
};

// The default of 7 differs from the values the tests write, 1, 2, 3 and 9, so a value that was
// never applied can't pass for one that was.
class LoaderTarget : public Behaviour {
    SKY_COMPONENT(LoaderTarget, Behaviour)
    int value = 7;
};
SKY_REFLECT(LoaderTarget) {
    SKY_FIELD(value);
}

class LoaderDerived : public LoaderTarget {
    SKY_COMPONENT(LoaderDerived, LoaderTarget)
};
// The list is empty, yet JSON may set "value" on a LoaderDerived, because the fields of its base
// class belong to it as well. The first test gives it 2.
SKY_REFLECT(LoaderDerived) {}

// The references differ in what a path must yield: an object, its transform, a component of a
// given type, or a template. The defaults matter too, since the error test expects them to survive
// bad input.
class LoaderProbe : public Behaviour {
    SKY_COMPONENT(LoaderProbe, Behaviour)
    int count = 1;
    float speed = 2.5f;
    bool flag = false;
    std::string label = "default";
    Vec3 offset{1, 2, 3};
    Color tint;
    Kind kind = Kind::Structure;
    std::vector<float> weights;
    Range range;
    Ref<GameObject> object;
    Ref<Transform> node;
    Ref<LoaderTarget> target;
    Ref<GameObject> prefab;
    std::vector<Ref<Transform>> points;
};
SKY_REFLECT(LoaderProbe) {
    SKY_FIELD(count);
    SKY_FIELD(speed);
    SKY_FIELD(flag);
    SKY_FIELD(label);
    SKY_FIELD(offset);
    SKY_FIELD(tint);
    SKY_FIELD(kind);
    SKY_FIELD(weights);
    SKY_FIELD(range);
    SKY_FIELD(object);
    SKY_FIELD(node);
    SKY_FIELD(target);
    SKY_FIELD(prefab);
    SKY_FIELD(points);
    // A negative count is a valid int and so passes the field's own reading. The validator looks
    // at the finished component, where it can judge a value or several together, and the loader
    // adds the file and the pointer to each message.
    r.Validator([](const LoaderProbe& p, std::vector<std::string>& problems) {
        if (p.count < 0) problems.push_back("count must not be negative");
    });
}

} // namespace

template <>
struct engine::EnumNames<Kind> {
    // A name missing from this table is refused, as "Tank" is in the error test. Closing the
    // unnamed namespace around the specialization is needed for the same language rule that
    // applies to any template specialized outside its own namespace.
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names{
            {"Structure", 0}, {"Infantry", 1}, {"Vehicles", 2}, {"Aircraft", 3}};
        return names;
    }
};

namespace {

// The runtime, rt, comes from RuntimeFixture. This class adds a data folder on disk and points the
// process-wide roots of Resources at it, so that "templates/T" is found under resources/ in that
// folder.
class SceneLoaderTest : public RuntimeFixture {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "resources/templates");
        // Saved before SetRoots overwrites them, so that TearDown can restore what was there.
        oldRoots = Resources::roots();
        Resources::SetRoots({root});
        Resources::ClearErrors();
        Resources::SetQuiet(true);
    }
    // The roots and errors outlive the test object, so leaving them would make the next test look
    // in a folder that belongs to this one.
    void TearDown() override {
        Resources::SetQuiet(false);
        Resources::ClearErrors();
        Resources::SetRoots(oldRoots);
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    // Loads a scene file into the runtime; returns the loader's errors formatted.
    std::vector<std::string> Load(const std::string& sceneText, bool inert = false) {
        Write("scenes/Test.json", sceneText);
        // An inert load puts its objects in the runtime's template store, where they do not wake
        // and searches do not find them. An ordinary load puts them in the active scene.
        SceneLoader loader(rt, inert);
        loader.LoadScene(root / "scenes/Test.json", "scenes/Test.json");
        // Validators are run before the errors are copied out, so their messages are in the
        // returned list.
        loader.Validate();
        std::vector<std::string> out;
        // Just this loader's errors are returned. What Resources recorded has to be read from
        // Resources::errors().
        for (auto& e : loader.errors())
            out.push_back(e.Format());
        return out;
    }
    skyreel_test::TempFolder folder;
    // Members are initialized in the order they are declared, so this must stay below folder,
    // whose path it copies.
    const std::filesystem::path root = folder.path;
    std::vector<std::filesystem::path> oldRoots;
};

TEST_F(SceneLoaderTest, ReadsObjectsPosesAndEveryKindOfField) {
    auto errors = Load(R"({
      "objects": [
        { "name": "A", "tag": "Player", "layer": 10, "position": [0, 1, 2], "rotation": [30, 0, 0],
          "scale": [2, 2, 2],
          "components": [ { "type": "LoaderProbe", "count": 3, "speed": -1.5, "flag": true,
              "label": "hi", "offset": {"x": 4, "z": 6}, "tint": "#ff800080", "kind": "Aircraft",
              "weights": [0.5, 1], "range": {"min": 1, "max": 2, "anchor": "/B"},
              "object": "/B", "node": "./Child", "target": "/B:LoaderDerived",
              "points": ["./Child", "/B"] } ],
          "children": [ { "name": "Child", "active": false } ] },
        // comments are allowed
        { "name": "B", "components": [ { "type": "LoaderTarget", "value": 1 },
                                       { "type": "LoaderDerived", "value": 2 } ] }
      ]
    })");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    GameObject* a = rt.activeScene().roots.at(0);
    GameObject* b = rt.activeScene().roots.at(1);
    EXPECT_EQ(a->tag(), "Player");
    EXPECT_EQ(a->layer(), 10);
    // A turn of 30 degrees about x tips the forward direction downwards, and sin 30 is 0.5. The
    // tolerance allows for rounding in the rotation.
    EXPECT_NEAR(a->transform().forward().y, -0.5f, 1e-4);
    EXPECT_EQ(a->transform().localScale(), Vec3(2));
    auto* p = a->GetComponent<LoaderProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, -1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->offset, Vec3(4, 2, 6)); // missing members keep the default
    // The colour reads as red ff, green 80, blue 00 and alpha 80. Hexadecimal 80 is 128, so green
    // and alpha are each 128/255, about 0.502.
    EXPECT_NEAR(p->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->kind, Kind::Aircraft);
    EXPECT_EQ(p->weights, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(p->range.max, 2);
    // A refers to B, which comes later in the file, so a path can be resolved only once the
    // scene's objects have all been made.
    EXPECT_EQ(p->range.anchor.get(), b);
    EXPECT_EQ(p->object.get(), b);
    // "./Child" starts at the object that holds the component, while "/B" starts at the roots of
    // the scene.
    EXPECT_EQ(p->node.get(), &a->transform().GetChild(0)->gameObject().transform());
    EXPECT_EQ(p->target->value, 2); // the type suffix picks the derived component
    ASSERT_EQ(p->points.size(), 2u);
    EXPECT_EQ(p->points[1].get(), &b->transform());
    EXPECT_FALSE(a->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(SceneLoaderTest, ErrorsNameTheFileAndPointerAndKeepDefaults) {
    auto errors = Load(R"({
      "objects": [
        { "name": "A", "components": [
            { "type": "LoaderProbe", "count": 1.5, "speed": "fast", "nope": 1, "kind": "Tank",
              "object": "/Missing", "target": "/A", "count2": 0 },
            { "type": "NoSuchThing" },
            { "type": "Behaviour" } ] }
      ]
    })");
    // Within a component the errors follow the keys in alphabetical order, not the order written:
    // count, count2, kind, nope, speed. The two reference errors come after all the others, even
    // those of later components, because references are resolved last.
    std::vector<std::string> expected{
        "scenes/Test.json: /objects/0/components/0/count: expected an integer, got 1.5",
        "scenes/Test.json: /objects/0/components/0/count2: \"LoaderProbe\" has no field \"count2\"",
        "scenes/Test.json: /objects/0/components/0/kind: unknown value \"Tank\"",
        "scenes/Test.json: /objects/0/components/0/nope: \"LoaderProbe\" has no field \"nope\"",
        "scenes/Test.json: /objects/0/components/0/speed: expected a number",
        "scenes/Test.json: /objects/0/components/1/type: unknown component type \"NoSuchThing\"",
        "scenes/Test.json: /objects/0/components/2/type: \"Behaviour\" is abstract and can't be "
        "placed on an object",
        "scenes/Test.json: /objects/0/components/0/object: no object at \"/Missing\"",
        "scenes/Test.json: /objects/0/components/0/target: \"/A\" has no LoaderTarget component",
    };
    EXPECT_EQ(errors, expected);
    // The component exists in spite of its errors. Each bad field is passed over by itself and
    // keeps the value from the class.
    auto* p = rt.activeScene().roots.at(0)->GetComponent<LoaderProbe>();
    EXPECT_EQ(p->count, 1);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
}

TEST_F(SceneLoaderTest, ReportsInvalidJsonWithLineAndColumn) {
    auto errors = Load("{\n  \"objects\": [\n    { \"name\": \"A\", }\n  ]\n}");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scenes/Test.json: /: invalid JSON at line 3"), std::string::npos)
        << errors[0];
}

struct HostileScene {
    // This becomes part of the test's name through the lambda at the end of the list, so it must
    // be unique there and made of letters, digits or underscores, as googletest demands.
    const char* name;
    const char* text;
    const char* error; // the one error it gives, file and pointer included
};

// Adding WithParamInterface to the existing fixture gives each scene its own named test, with a
// fresh folder and runtime, and still lets it use Write and Load.
class SceneLoaderHostileTest : public SceneLoaderTest,
                               public testing::WithParamInterface<HostileScene> {};

TEST_P(SceneLoaderHostileTest, IsADataErrorNeverAnException) {
    // The template holds one LoaderTarget, so the overrides that name this type do find it and the
    // bad index is what fails.
    Write("resources/templates/T.json",
          R"({ "name": "T", "components": [ { "type": "LoaderTarget" } ] })");
    // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its own,
    // and the list is needed after it.
    std::vector<std::string> errors;
    ASSERT_NO_THROW(errors = Load(GetParam().text, true));
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_EQ(errors[0], GetParam().error);
}

// 1e309 and 1e308 fail at different stages. The first is too large for a double, so the whole file
// is refused with a line and column. The second parses, and the override's index then refuses it
// at its own pointer because it does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneLoaderHostileTest,
    testing::Values(
        HostileScene{"NumberPastADouble", R"({ "objects": [ { "layer": 1e309 } ] })",
                     "scenes/Test.json: /: invalid JSON at line 1, column 27: number overflow "
                     "parsing '1e309'"},
        HostileScene{"NameNotAString", R"({ "objects": [ { "name": 5 } ] })",
                     "scenes/Test.json: /objects/0/name: expected a string"},
        HostileScene{"OverridePathNotAString",
                     R"({ "objects": [ { "template": "templates/T", "overrides": [
                          { "path": ["x"], "active": false } ] } ] })",
                     "scenes/Test.json: /objects/0/overrides/0/path: expected a string"},
        HostileScene{"OverrideTypeNotAString",
                     R"({ "objects": [ { "template": "templates/T", "overrides": [
                          { "type": 3, "fields": {} } ] } ] })",
                     "scenes/Test.json: /objects/0/overrides/0/type: expected a string"},
        HostileScene{"OverrideIndexPastAnInt",
                     R"({ "objects": [ { "template": "templates/T", "overrides": [
                          { "type": "LoaderTarget", "index": 1e308, "fields": {} } ] } ] })",
                     "scenes/Test.json: /objects/0/overrides/0/index: expected a whole number "
                     "from -2147483648 to 2147483647, got 1e+308"},
        HostileScene{"OverrideIndexTrue",
                     R"({ "objects": [ { "template": "templates/T", "overrides": [
                          { "type": "LoaderTarget", "index": true, "fields": {} } ] } ] })",
                     "scenes/Test.json: /objects/0/overrides/0/index: expected an integer"},
        HostileScene{"OverrideIndexNegative",
                     R"({ "objects": [ { "template": "templates/T", "overrides": [
                          { "type": "LoaderTarget", "index": -1, "fields": {} } ] } ] })",
                     "scenes/Test.json: /objects/0/overrides/0/index: an index counts from 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, TheGameLoadsOnlyScenesOfTheBuildList) {
    Write("build.json", R"({ "scenes": ["A"] })");
    Write("scenes/A.json", R"({ "objects": [ { "name": "InA" } ] })");
    // This file and Outside.json really exist, so refusing them can't be explained by a missing
    // file. The list in build.json has to decide.
    Write("scenes/Unlisted.json", R"({ "objects": [] })");
    Write("Outside.json", R"({ "objects": [] })");
    SceneLoader::Install(rt, root);
    // Names reach the loader from data too, a scene button's target among them.
    for (const std::string& name :
         std::vector<std::string>{"Unlisted", "../Outside", std::string(5000, 'x')}) {
        // Cleared for each name, so that the last error read below belongs to this one.
        Resources::ClearErrors();
        // The 5000-character name is far longer than common file systems allow, so it should be
        // turned away by the list before it is used as a file name. The message shows its first 20
        // characters.
        EXPECT_FALSE(rt.LoadFirstScene(name)) << name.substr(0, 20);
        ASSERT_FALSE(Resources::errors().empty());
        EXPECT_NE(Resources::errors().back().message.find("in the list"), std::string::npos);
    }
    // The listed scene still loads after the three refusals, so they leave the runtime able to go
    // on.
    EXPECT_TRUE(rt.LoadFirstScene("A"));
    EXPECT_EQ(rt.activeScene().roots.at(0)->name(), "InA");
}

TEST_F(SceneLoaderTest, ValidatorsReportAtTheComponent) {
    auto errors = Load(R"({"objects": [{"name": "A",
        "components": [{"type": "LoaderProbe", "count": -2}]}]})");
    ASSERT_EQ(errors.size(), 1u);
    // The pointer ends at the component and not at /count, since a validator speaks for the
    // component as a whole.
    EXPECT_EQ(errors[0], "scenes/Test.json: /objects/0/components/0: count must not be negative");
}

TEST_F(SceneLoaderTest, TemplateInstancesCopyWithRemappedReferencesAndOverrides) {
    // The template's own values, height 5, count 4 and the Gun's value 9, all differ from what the
    // first instance sets, so each check below can tell a copied value from an overridden one.
    Write("resources/templates/Plane.json", R"({
      "name": "Plane", "position": [0, 5, 0],
      "components": [ { "type": "LoaderProbe", "node": "./Gun", "count": 4, "prefab": "res:templates/Bullet" } ],
      "children": [ { "name": "Gun", "components": [ { "type": "LoaderTarget", "value": 9 } ] } ]
    })");
    Write("resources/templates/Bullet.json", R"({ "name": "Bullet" })");
    // The first instance changes much and the second nothing, so the second shows what the
    // template holds by itself. "/Other" in an override is looked up in the scene, where it names
    // the third root.
    auto errors = Load(R"({
      "objects": [
        { "template": "templates/Plane", "name": "Player", "position": [0, 1, 2],
          "overrides": [ { "type": "LoaderProbe", "fields": { "count": 8, "object": "/Other" } },
                         { "path": "Gun", "type": "LoaderTarget", "fields": { "value": 3 } },
                         { "path": "Gun", "active": false } ] },
        { "template": "templates/Plane" },
        { "name": "Other" }
      ]
    })");
    ASSERT_TRUE(errors.empty()) << errors.front();
    GameObject* player = rt.activeScene().roots.at(0);
    GameObject* second = rt.activeScene().roots.at(1);
    // This returns the stored template itself and not a copy, so the last checks can see whether
    // making or overriding instances has altered it.
    GameObject* tmpl = Resources::Load("templates/Plane");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(player->name(), "Player");
    EXPECT_EQ(second->name(), "Plane");
    // The instance's position replaces the template's and is not added to it: the height is 1, not
    // 6.
    EXPECT_EQ(player->transform().position(), Vec3(0, 1, 2));
    EXPECT_EQ(second->transform().position(), Vec3(0, 5, 0));
    auto* p = player->GetComponent<LoaderProbe>();
    EXPECT_EQ(p->count, 8);
    EXPECT_EQ(p->object.get(), rt.activeScene().roots.at(2));
    // The reference inside the template points at the copy's own child, not the template's.
    EXPECT_EQ(p->node.get(), player->transform().Find("Gun"));
    // A "res:" reference leads to the shared template object, unlike "./Gun", which is remapped to
    // each copy.
    EXPECT_EQ(p->prefab.get(), Resources::Load("templates/Bullet"));
    // Two overrides name Gun, one for a field and one for its active state, and both take effect.
    EXPECT_EQ(player->transform().Find("Gun")->gameObject().GetComponent<LoaderTarget>()->value, 3);
    EXPECT_FALSE(player->transform().Find("Gun")->gameObject().activeSelf());
    EXPECT_EQ(second->GetComponent<LoaderProbe>()->count, 4);
    // The template itself is untouched and inert.
    EXPECT_EQ(tmpl->GetComponent<LoaderProbe>()->count, 4);
    EXPECT_FALSE(tmpl->activeInHierarchy());
}

TEST_F(SceneLoaderTest, ResourcesLoadOnceAndTypedLoadsFollowTheClassTree) {
    Write("resources/templates/T.json",
          R"({ "name": "T", "components": [ { "type": "LoaderDerived" } ] })");
    GameObject* t = Resources::Load("templates/T");
    ASSERT_NE(t, nullptr);
    // The same pointer comes back, so the file is not turned into a second template. Code may
    // therefore compare templates by address.
    EXPECT_EQ(Resources::Load("templates/T"), t);
    // The component in the file is a LoaderDerived. Asking for its base class finds it, and asking
    // for an unrelated class gives null.
    EXPECT_NE(Resources::Load<LoaderTarget>("templates/T"), nullptr);
    EXPECT_EQ(Resources::Load<LoaderProbe>("templates/T"), nullptr);
    EXPECT_EQ(Resources::Load("templates/Missing"), nullptr);
    EXPECT_EQ(rt.FindObjectOfType<LoaderTarget>(), nullptr); // templates are not in the scene
}

TEST_F(SceneLoaderTest, PathsOutsideTheResourcesFolderAreRefused) {
    // The file exists just where "../secret" would lead from resources/, so a null result can't
    // simply mean that nothing was there.
    Write("secret.json", R"({ "name": "Secret" })");
    struct Case {
        const char* path;
        const char* message;
    } cases[] = {
        {"../secret", "leaves the resources folder"},
        {"templates/../../secret", "leaves the resources folder"},
        {"/etc/passwd", "is absolute"},
        {"", "empty resource path"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        // CheckPath judges the text of the path and returns the reason for refusing it. In
        // "templates/../../secret" the first ".." only returns to resources/ and the second one
        // leaves it.
        EXPECT_NE(Resources::CheckPath(c.path).find(c.message), std::string::npos);
        EXPECT_EQ(Resources::Load(c.path), nullptr);
    }
    // The same rule must hold when the path comes from a scene file, and the error then points at
    // the template key that holds it.
    auto errors = Load(R"({"objects": [{"template": "../secret"}]})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/objects/0/template: resource path \"../secret\" leaves"),
              std::string::npos);
}

TEST_F(SceneLoaderTest, InertScenesRunNothingAndAreNotFound) {
    auto errors =
        Load(R"({"objects": [{"name": "A", "components": [{"type": "LoaderTarget"}]}]})", true);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(rt.FindObjectOfType<LoaderTarget>(), nullptr);
    // The object was built and can be reached through the template store, but its component was
    // never woken, which is what keeps it from running.
    EXPECT_FALSE(rt.templateStore().roots.back()->GetComponent<LoaderTarget>()->awoken());
}

TEST_F(SceneLoaderTest, DataCheckerCoversBuildListScenesAndTemplates) {
    // The list and the folder disagree in both directions: Gone is listed without a file, and
    // Stray.json below is a file that is not listed. Each is reported, at the list entry or at the
    // file.
    Write("build.json", R"({"scenes": ["First", "Gone"]})");
    // -1 is a valid int, so this error appears only if the checker also runs the validators.
    Write("scenes/First.json",
          R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "count": -1}]}]})");
    Write("scenes/Stray.json", R"({"objects": []})");
    Write("resources/templates/Bad.json", R"({"name": "Bad", "components": [{"type": "X"}]})");
    std::vector<std::string> got;
    for (auto& e : DataChecker::Check(root))
        got.push_back(e.Format());
    std::vector<std::string> expected{
        "build.json: /scenes/1: no scene file scenes/Gone.json",
        "scenes/First.json: /objects/0/components/0: count must not be negative",
        "scenes/Stray.json: /: scene \"Stray\" is not in build.json",
        "resources/templates/Bad.json: /components/0/type: unknown component type \"X\"",
    };
    // The order is part of the check: the build list first, then the scenes, then the templates.
    EXPECT_EQ(got, expected);
}

} // namespace
