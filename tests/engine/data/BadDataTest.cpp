// Hostile and broken data: every value of the wrong type or beyond its field's range, in any file
// the loader reads, is a data error naming the file and the JSON pointer, never an exception or
// an out-of-range conversion; templates nest only so deep over the whole chain of files; and only
// regular files inside the data folder are ever opened.
#include "engine/core/FieldCodecs.h"
#include "engine/data/DataChecker.h"
#include "engine/data/DataFile.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "support/AsUnprivilegedUser.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;
using skyreel_test::AsUnprivilegedUser;

namespace {

// Side is listed in the EnumNames specialization below, so JSON may give a name or a listed
// number: 1 reads as Right, while 2 and "Up" are refused with messages of their own.
enum class Side { Left, Right };
// With no name table the limits come from the underlying type: 200 is kept although it is neither
// A nor B, and 300 is refused because an unsigned char ends at 255.
enum class Raw : unsigned char { A, B }; // no names: any number the type holds

// The initializers below are what the first test compares with after a refused value, so changing
// one means changing the expectations there as well.
class BadProbe : public Behaviour {
    SKY_COMPONENT(BadProbe, Behaviour)
    int count = 1;
    // A plain cast would turn 256 into 0 and -1 into 255, both of which look valid afterwards, so
    // the range has to be tested before the value is converted.
    unsigned char small = 2;
    long long big = 0;
    unsigned long long ubig = 0;
    float speed = 2.5f;
    Side side = Side::Left;
    Raw raw = Raw::A;
    Color tint;
    Vec3 offset{1, 2, 3};
    // A bad element is reported at its own index: in [1, 2.5, 3] the error sits at /counts/1, not
    // at /counts.
    std::vector<int> counts;
};
// Each name listed here is also the JSON key and the last part of the pointer in an error, so
// renaming a field changes the expected texts below.
SKY_REFLECT(BadProbe) {
    SKY_FIELD(count);
    SKY_FIELD(small);
    SKY_FIELD(big);
    SKY_FIELD(ubig);
    SKY_FIELD(speed);
    SKY_FIELD(side);
    SKY_FIELD(raw);
    SKY_FIELD(tint);
    SKY_FIELD(offset);
    SKY_FIELD(counts);
}

} // namespace

// A specialization has to be declared in a namespace that encloses the primary template, so the
// unnamed namespace is closed here and opened again afterwards. Side can still be named, since
// members of an unnamed namespace are visible in the rest of the file.
template <>
struct engine::EnumNames<Side> {
    // The table is built on the first call and returned by reference from then on. Its numbers are
    // written by hand and must equal the enumerators, Left being 0 and Right 1. Its order is the
    // order in which the error for an unknown number lists the values.
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names{{"Left", 0}, {"Right", 1}};
        return names;
    }
};

namespace {

// Each test gets a fresh object of this class, so it has its own folder and Runtime, but the
// roots, errors and quiet flag of Resources are shared by the whole process. A test writes files
// with Write, runs them through Load or Check, and compares the formatted errors.
class BadDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder sits one level below the temporary folder, which leaves room beside it
        // for files that count as outside the data, such as Outside.json in the symlink test.
        root = folder.path / "data";
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "resources");
        // The old roots must be read before SetRoots replaces them, or TearDown would put this
        // test's own folder back.
        oldRoots = Resources::roots();
        Resources::SetRoots({root});
        // Load returns whatever Resources holds, so an error left by an earlier test would break
        // the tests that expect exactly one.
        Resources::ClearErrors();
        Resources::SetQuiet(true);
    }
    // googletest calls this even when an ASSERT has ended the test body early, so the shared state
    // of Resources is reset for the next test in either case.
    void TearDown() override {
        Resources::SetQuiet(false);
        Resources::ClearErrors();
        Resources::SetRoots(oldRoots);
    }
    void Write(const std::string& rel, const std::string& text) {
        // An ofstream creates no folders, so the parents have to exist before it opens the file.
        std::filesystem::create_directories((root / rel).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the text is on disk before the caller reads it. Opening also truncates, which lets Load
        // reuse one file name for case after case.
        std::ofstream(root / rel) << text;
    }
    // Loads a scene file; its errors and those of what it loaded, formatted.
    std::vector<std::string> Load(const std::string& text) {
        Write("scenes/Test.json", text);
        SceneLoader loader(rt, false, root);
        // The second argument is the name that appears in front of the pointer in each error, so
        // expectations read "scenes/Test.json: ..." wherever the temporary folder lies.
        loader.LoadScene(root / "scenes/Test.json", "scenes/Test.json");
        std::vector<std::string> out;
        for (auto& e : loader.errors())
            out.push_back(e.Format());
        // Errors from templates and assets follow the loader's own. They are not cleared here, so
        // they pile up over several loads in one test unless the test calls ClearErrors. One test
        // below relies on that to read errors made before the load.
        for (auto& e : Resources::errors())
            out.push_back(e.Format());
        return out;
    }
    // The checker is given the folder and finds the files by itself. Its errors keep the order it
    // reports them in, which the symlink test compares as a whole.
    std::vector<std::string> Check() {
        std::vector<std::string> out;
        for (auto& e : DataChecker::Check(root))
            out.push_back(e.Format());
        return out;
    }
    // Each line gets its own newline, so a search text that ends in "\n" also proves that nothing
    // follows on that line.
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (auto& l : lines)
            all += l + "\n";
        return all;
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the Runtime
    // that loaded from it.
    skyreel_test::TempFolder folder;
    Runtime rt;
    std::filesystem::path root;
    std::vector<std::filesystem::path> oldRoots;
};

// Each case puts one bad field in an otherwise valid component and must give one error and an
// unchanged component. A number with no fraction counts as whole however it is written, so 3e9
// fails on range for an int, while 1.5 fails as not an integer.
TEST_F(BadDataTest, ValuesThatDoNotFitTheirFieldAreErrorsAtTheirPointer) {
    struct Case {
        const char* fields; // the probe's fields, as JSON members
        // This is the part after the component's pointer. The loop puts the file name and
        // /objects/0/components/0 in front of it before comparing.
        const char* error;  // the whole line expected
    } cases[] = {
        {R"("count": 3e9)", "/count: expected a whole number from -2147483648 to 2147483647, "
                            "got 3000000000.0"},
        {R"("count": 1e308)", "/count: expected a whole number from -2147483648 to 2147483647, "
                              "got 1e+308"},
        {R"("count": -9223372036854775808)", "/count: expected a whole number from -2147483648 "
                                             "to 2147483647, got -9223372036854775808"},
        {R"("count": 18446744073709551615)", "/count: expected a whole number from -2147483648 "
                                             "to 2147483647, got 18446744073709551615"},
        {R"("count": true)", "/count: expected an integer"},
        {R"("small": 256)", "/small: expected a whole number from 0 to 255, got 256"},
        {R"("small": -1)", "/small: expected a whole number from 0 to 255, got -1"},
        // At 64 bits the edges are 2^63 and 2^64, where a double's cast goes undefined.
        {R"("big": 9223372036854775808)", "/big: expected a whole number from "
                                          "-9223372036854775808 to 9223372036854775807, got "
                                          "9223372036854775808"},
        {R"("big": 9223372036854775807.0)", "/big: expected a whole number from "
                                            "-9223372036854775808 to 9223372036854775807, got "
                                            "9.223372036854776e+18"},
        {R"("big": -9.3e18)", "/big: expected a whole number from -9223372036854775808 to "
                              "9223372036854775807, got -9.3e+18"},
        {R"("ubig": 18446744073709551616)", "/ubig: expected a whole number from 0 to "
                                            "18446744073709551615, got 1.8446744073709552e+19"},
        {R"("ubig": -1)", "/ubig: expected a whole number from 0 to 18446744073709551615, got -1"},
        {R"("ubig": 1.5)", "/ubig: expected an integer, got 1.5"},
        {R"("speed": 1e300)", "/speed: a number beyond a float's range: 1e+300"},
        {R"("offset": [0, -1e39, 0])", "/offset: a number beyond a float's range: -1e+39"},
        {R"("side": 2)", "/side: no value 2; the values are Left (0), Right (1)"},
        {R"("side": 1e10)", "/side: expected a whole number from -2147483648 to 2147483647, "
                            "got 10000000000.0"},
        {R"("side": "Up")", "/side: unknown value \"Up\""},
        {R"("raw": 300)", "/raw: expected a whole number from 0 to 255, got 300"},
        {R"("tint": [1.5, 0, 0])", "/tint: a colour's components are 0 to 1, got [1.5,0,0]"},
        {R"("tint": [0, 0, 0, -0.1])", "/tint: a colour's components are 0 to 1, got "
                                       "[0,0,0,-0.1]"},
        {R"("counts": [1, 2.5, 3])", "/counts/1: expected an integer, got 2.5"},
    };
    // The 64-bit cases lie just past the edge. 9223372036854775807.0 has no exact double and
    // rounds up to 2^63, one more than a long long holds. 18446744073709551616 is 2^64, one more
    // than an unsigned long long holds, and is reported as a double.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The fields are spliced in after the type member, so a case holds complete JSON members
        // without a trailing comma.
        auto errors = Load(std::string(R"({"objects": [{"name": "A", "components": [{"type": )"
                                       R"("BadProbe", )") +
                           c.fields + "}]}]}");
        // This has to be an ASSERT: with an empty list, errors[0] on the next line would read past
        // the end.
        ASSERT_EQ(errors.size(), 1u) << Joined(errors);
        EXPECT_EQ(errors[0], std::string("scenes/Test.json: /objects/0/components/0") + c.error);
        // A value that doesn't fit leaves the field as the class made it.
        auto* p = rt.activeScene().roots.back()->GetComponent<BadProbe>();
        // The neighbours are compared too, not just the field under test, so a bad value that
        // spilled into another field would show.
        EXPECT_EQ(p->count, 1);
        EXPECT_EQ(p->small, 2);
        EXPECT_EQ(p->big, 0);
        EXPECT_EQ(p->ubig, 0u);
        EXPECT_EQ(p->speed, 2.5f);
        EXPECT_EQ(p->side, Side::Left);
        // For [0, -1e39, 0] the first component is fine and the second is not. Storing the parts
        // as they are read would leave x at 0, so this holds only if the vector is written after
        // all three have passed.
        EXPECT_EQ(p->offset, Vec3(1, 2, 3));
        EXPECT_EQ(p->tint, Color());
    }
    // The other side of the limits: values on or just inside the edge must load without an error.
    // -3.4e38 lies just within a float's range, which ends near 3.4028e38, and a colour may leave
    // out its fourth component.
    auto errors = Load(R"({"objects": [{"components": [{"type": "BadProbe", "count": 2147483647,
        "small": 255, "big": -9.223372036854775808e18, "ubig": 18446744073709551615,
        "speed": -3.4e38, "side": 1, "raw": 200, "tint": [0, 1, 0.5]}]}]})");
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    // The object just loaded is the last root, whether or not the scene still holds objects from
    // the cases before it.
    auto* p = rt.activeScene().roots.back()->GetComponent<BadProbe>();
    EXPECT_EQ(p->count, 2147483647);
    // -9.223372036854775808e18 is exactly -2^63. A double holds that without rounding, so the
    // lower edge may be written as a floating-point number where the upper edge may not.
    EXPECT_EQ(p->big, std::numeric_limits<long long>::min());
    EXPECT_EQ(p->ubig, std::numeric_limits<unsigned long long>::max());
    EXPECT_EQ(p->side, Side::Right);
    // 200 matches no enumerator, but an enum with a fixed underlying type can hold any value of
    // that type, so the number survives the round trip.
    EXPECT_EQ(static_cast<int>(p->raw), 200);
}

// These keys are read by the loader itself and do not pass through a component's reflected fields,
// yet they must give the same kind of error.
TEST_F(BadDataTest, TheLoadersOwnKeysOfTheWrongKindAreErrorsNotExceptions) {
    // The template has one BadProbe, at index 0, and one child named Gun, so the types and the
    // parts before the bad value in each override do match something and the case fails only for
    // the reason it is about.
    Write("resources/T.json", R"({"name": "T", "components": [{"type": "BadProbe"}],
                                  "children": [{"name": "Gun"}]})");
    struct Case {
        const char* object;
        const char* error;
    } cases[] = {
        {R"({"name": 5})", "/objects/0/name: expected a string"},
        {R"({"tag": null})", "/objects/0/tag: expected a string"},
        {R"({"layer": 1e308})", "/objects/0/layer: expected a whole number from -2147483648 to "
                                "2147483647, got 1e+308"},
        {R"({"layer": 40})", "/objects/0/layer: a layer is 0 to 31"},
        {R"({"active": "yes"})", "/objects/0/active: expected true or false"},
        {R"({"template": 3})", "/objects/0/template: expected a string"},
        {R"({"template": "T", "overrides": [{"path": 7}]})",
         "/objects/0/overrides/0/path: expected a string"},
        {R"({"template": "T", "overrides": [{"type": ["BadProbe"]}]})",
         "/objects/0/overrides/0/type: expected a string"},
        {R"({"template": "T", "overrides": [{"type": "BadProbe", "index": 1e308}]})",
         "/objects/0/overrides/0/index: expected a whole number from -2147483648 to "
         "2147483647, got 1e+308"},
        {R"({"template": "T", "overrides": [{"type": "BadProbe", "index": true}]})",
         "/objects/0/overrides/0/index: expected an integer"},
        {R"({"template": "T", "overrides": [{"type": "BadProbe", "index": -1}]})",
         "/objects/0/overrides/0/index: an index counts from 0"},
        {R"({"template": "T", "overrides": [{"type": "BadProbe", "index": "0"}]})",
         "/objects/0/overrides/0/index: expected an integer"},
        {R"({"template": "T", "overrides": [{"path": "Gun", "name": {}}]})",
         "/objects/0/overrides/0/name: expected a string"},
        {R"({"template": "T", "overrides": [{"path": "..", "active": false}]})",
         "/objects/0/overrides/0/path: no object \"..\" in the template"},
        {R"({"template": "T", "overrides": [{"path": "Gun/../..", "active": false}]})",
         "/objects/0/overrides/0/path: no object \"Gun/../..\" in the template"},
        {R"({"template": "T", "overrides": [{"path": "/Gun", "active": false}]})",
         "/objects/0/overrides/0/path: no object \"/Gun\" in the template"},
    };
    // A layer can fail twice over: 1e308 does not fit an int, while 40 does and then fails the 0
    // to 31 check. In an override's path ".." and a leading slash have no special meaning, so
    // "Gun/../.." finds nothing even though Gun exists, and an override can't climb out of its
    // template.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        auto errors = Load(std::string(R"({"objects": [)") + c.object + "]}");
        // A count of one also shows that a refused key causes no follow-up errors elsewhere in the
        // object.
        ASSERT_EQ(errors.size(), 1u) << Joined(errors);
        EXPECT_EQ(errors[0], std::string("scenes/Test.json: ") + c.error);
    }
}

// The pointer grows while the loader goes down into a value. If a failure deep inside left its
// parts behind, the next error would begin with /objects/0/overrides/0/fields/counts/1 instead of
// its own place.
TEST_F(BadDataTest, AnErrorInsideANestedValueLeavesLaterPointersWhereTheyAre) {
    Write("resources/T.json", R"({"name": "T", "components": [{"type": "BadProbe"}]})");
    // Errors are placed at several depths one after the other: inside a list in an override, in
    // the next override, in a component's vector, in a child, and last in a second object, where
    // the pointer must be back at the top level.
    auto errors = Load(R"({"objects": [
        {"template": "T", "overrides": [{"type": "BadProbe", "fields": {"counts": [1, "x"]}},
                                        {"type": "Nope"}],
         "components": [{"type": "BadProbe", "offset": {"q": 1}}],
         "children": [{"name": 1}]},
        {"layer": -1}]})");
    std::vector<std::string> expected{
        "scenes/Test.json: /objects/0/overrides/0/fields/counts/1: expected an integer",
        "scenes/Test.json: /objects/0/overrides/1/type: \"T\" has no component \"Nope\"",
        "scenes/Test.json: /objects/0/components/0/offset: unexpected member \"q\" in a vector",
        "scenes/Test.json: /objects/0/children/0/name: expected a string",
        "scenes/Test.json: /objects/1/layer: a layer is 0 to 31",
    };
    // Comparing the whole list checks the order as well: overrides, then components, then
    // children, then the next object.
    EXPECT_EQ(errors, expected);
}

// 1e300 is a valid double that merely fails a float field, but 1e999 has no double at all, so
// parsing itself fails. No document exists then, which is why the pointer is just "/".
TEST_F(BadDataTest, NumbersBeyondADoublesRangeAreErrorsInEveryKindOfFile) {
    Write("build.json", R"({"scenes": ["Test"]})");
    Write("scenes/Test.json", "{\"objects\": [\n  {\"position\": [0, 1e999, 0]}]}");
    Write("resources/T.json", R"({"layer": -1e400})");
    Write("resources/M.mesh", R"({"vertices": [[1e309, 0, 0]]})");
    Write("resources/S.material", R"({"color": [1, 1, 1e999]})");
    auto errors = Check();
    auto all = Joined(errors);
    EXPECT_NE(all.find("scenes/Test.json: /: invalid JSON at line 2, column 20: number overflow "
                       "parsing '1e999'"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("resources/T.json: /: invalid JSON at line 1, column 11: number overflow "
                       "parsing '-1e400'"),
              std::string::npos)
        << all;
    // Assets are read when something asks for them.
    Resources::ClearErrors();
    // A failed asset load returns null and leaves its reason in Resources::errors(), where the
    // Load below picks it up.
    EXPECT_FALSE(Resources::LoadAsset<Mesh>("M"));
    EXPECT_FALSE(Resources::LoadAsset<Material>("S"));
    // The empty scene adds no errors of its own. It is loaded here because Load also returns what
    // the two asset loads left in Resources.
    all = Joined(Load(R"({"objects": []})"));
    EXPECT_NE(all.find("resources/M.mesh: /: invalid JSON at line 1, column 16: number overflow"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("resources/S.material: /: invalid JSON"), std::string::npos) << all;
}

TEST_F(BadDataTest, TheCheckerDecodesEveryImageItMeets) {
    // A picture whose header reads but whose pixels do not: play decodes it at first use, the
    // checker at once.
    std::vector<uint8_t> px(4 * 4 * 4, 200);
    // The file begins as a valid 4 by 4 picture with 4 bytes a pixel, 64 bytes in all, so the
    // damage done below is the one thing wrong with it.
    ASSERT_TRUE(WritePng((root / "resources/P.png").string(), 4, 4, px));
    std::string bytes;
    {
        // The inner block closes this stream before the same file is opened again for writing.
        std::ifstream in(root / "resources/P.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // In a PNG the size stands in an earlier chunk, and IDAT is the type of the chunk that holds
    // the compressed pixels. Damage placed after this mark leaves the header readable.
    const size_t at = bytes.find("IDAT");
    ASSERT_NE(at, std::string::npos);
    // The first 4 bytes are the chunk's type and stay as they are, so up to 8 bytes of the data
    // behind them are overwritten. The length of the file does not change, and the second
    // condition keeps a short file from being overrun.
    for (size_t i = at + 4; i < at + 12 && i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0xA5);
    std::ofstream(root / "resources/P.png", std::ios::binary) << bytes;
    Write("resources/Paint.material", R"({"mainTexture": "P"})");
    Write("resources/Board.json", R"({"components": [{"type": "MeshRenderer",
                                                       "sharedMaterial": "Paint"}]})");
    // No scene is listed, so the picture is met by way of resources/ and not through a scene.
    Write("build.json", R"({"scenes": []})");
    const std::string all = Joined(Check());
    // The place and the reason are searched for separately, so the test does not fix the wording
    // between them.
    EXPECT_NE(all.find("resources/P.png: /: "), std::string::npos) << all;
    EXPECT_NE(all.find("cannot decode image"), std::string::npos) << all;
}

// Three vertices allow the indices 0 to 2, so 3 is the first one past the end and -1 the first
// before the start. Two indices can't form a triangle, since each takes three.
TEST_F(BadDataTest, MeshesAndMaterialsCheckTheirValuesThroughTheSameCodecs) {
    struct Case {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"A.mesh", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 3]})",
         "resources/A.mesh: /triangles/2: index 3 names no vertex (there are 3)"},
        {"B.mesh", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, -1, 2]})",
         "resources/B.mesh: /triangles/1: index -1 names no vertex (there are 3)"},
        // 2^32 + 1 would read as 1, a valid index, if it were cut to 32 bits.
        {"C.mesh",
         R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 4294967297, 2]})",
         "resources/C.mesh: /triangles/1: expected a whole number from -2147483648 to "
         "2147483647, got 4294967297"},
        {"D.mesh", R"({"vertices": [[0, 0, 0]], "colors": [[1, 2, 0]]})",
         "resources/D.mesh: /colors/0: a colour's components are 0 to 1, got [1,2,0]"},
        {"E.mesh", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0]})",
         "resources/E.mesh: /triangles: a count of indices not divisible by 3: 2"},
        {"F.mesh", R"({"vertices": "none"})", "resources/F.mesh: /vertices: expected a list"},
        {"G.material", R"({"color": [1, 1, 1.2]})",
         "resources/G.material: /color: a colour's components are 0 to 1, got [1,1,1.2]"},
        {"H.material", R"({"blend": 7})",
         "resources/H.material: /blend: no value 7; the values are Opaque (0), Transparent (1)"},
        {"I.material", R"({"textures": [{"name": "_Line", "scale": [1, 1e300]}]})",
         "resources/I.material: /textures/0/scale: a number beyond a float's range: 1e+300"},
        {"J.material", R"({"textures": {"name": "_Line"}})",
         "resources/J.material: /textures: expected a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(std::string("resources/") + c.file, c.text);
        // Without this the errors of earlier cases would add up and the count of one below would
        // fail from the second case on.
        Resources::ClearErrors();
        // The resource path has no extension, so "A.mesh" is asked for as "A". The extension
        // decides which type is loaded.
        std::string path = std::string(c.file).substr(0, 1);
        bool mesh = std::string(c.file).find(".mesh") != std::string::npos;
        // Both branches are converted to a pointer to Asset because the conditional operator needs
        // one common type. Either way the load must give null.
        EXPECT_FALSE(mesh ? std::shared_ptr<Asset>(Resources::LoadAsset<Mesh>(path))
                          : std::shared_ptr<Asset>(Resources::LoadAsset<Material>(path)));
        ASSERT_EQ(Resources::errors().size(), 1u);
        EXPECT_EQ(Resources::errors()[0].Format(), c.error);
    }
}

TEST_F(BadDataTest, TemplateNestingIsLimitedOverTheWholeChainOfFiles) {
    // Each template places the next: a chain of files, each nesting only one deep in itself.
    const int files = SceneLoader::kMaxDepth + 20;
    // The last file places nothing, which ends the chain. No file nests more than one level by
    // itself, so a depth counted afresh in each file would never reach the limit.
    for (int i = 0; i < files; ++i)
        Write("resources/Chain/T" + std::to_string(i) + ".json",
              i + 1 < files
                  ? R"({"children": [{"template": "Chain/T)" + std::to_string(i + 1) + R"("}]})"
                  : std::string(R"({"name": "Last"})"));
    auto errors = Load(R"({"objects": [{"template": "Chain/T0"}]})");
    auto all = Joined(errors);
    // The object that would go one deeper is refused where it is written, naming the chain.
    EXPECT_NE(all.find("resources/Chain/T63.json: /children/0: objects nested more than 64 deep, "
                       "placed by scenes/Test.json -> resources/Chain/T0.json -> "
                       "resources/Chain/T1.json -> ... (58 more) -> resources/Chain/T60.json -> "
                       "resources/Chain/T61.json -> resources/Chain/T62.json\n"),
              std::string::npos)
        << all;
    // A chain within the limit loads whole.
    Resources::ClearErrors();
    // T80 places T81, T82 and T83, four levels in all and far below the limit, though the files'
    // numbers are past the point where the first load stopped.
    errors = Load(R"({"objects": [{"template": "Chain/T80"}]})");
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    GameObject* top = rt.activeScene().roots.back();
    // The path starts below T80's object. T81 and T82 give no name, so their objects are called
    // GameObject, and T83 supplies Last.
    EXPECT_NE(top->transform().Find("GameObject/GameObject/Last"), nullptr);
}

// Links are judged by where they lead and not by being links: one that stays inside the data
// folder is read, and one that leaves it or circles back is an error.
TEST_F(BadDataTest, OnlyRegularFilesInsideTheDataFolderAreRead) {
    Write("build.json", R"({"scenes": ["Good"]})");
    Write("scenes/Good.json", R"({"objects": []})");
    std::ofstream(folder.path / "Outside.json") << R"({"objects": []})";
    std::filesystem::create_symlink(folder.path / "Outside.json", root / "scenes/Away.json");
    // A relative target is resolved from the folder that holds the link, so this goes from
    // resources/ to scenes/Good.json and stays inside the data folder.
    std::filesystem::create_symlink("../scenes/Good.json", root / "resources/Inside.json");
    std::filesystem::create_symlink("Loop.json", root / "resources/Loop.json");
    // This is reported as a link that leaves the folder and not as a device, so the check on where
    // it leads decides first.
    std::filesystem::create_symlink("/dev/zero", root / "scenes/Zero.json");
    // Opening a FIFO for reading normally waits until something opens it for writing. Nothing does
    // here, so a reader that opened it first and asked questions later would hang the test.
    ASSERT_EQ(::mkfifo((root / "scenes/Pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directories(root / "resources/Sub");
    // From resources/Sub the target ".." is resources/ itself, an ancestor of the link. A walk
    // that followed it would meet Sub/Up again without end.
    std::filesystem::create_directory_symlink("..", root / "resources/Sub/Up");
    std::filesystem::create_directory_symlink(folder.path, root / "resources/Out");
    // The scenes come before the resources, each group in order of name. A folder link is reported
    // once, at the link, and nothing behind it is listed.
    std::vector<std::string> expected{
        "scenes/Away.json: /: a link that leaves the data folder",
        "scenes/Pipe.json: /: not a regular file (a FIFO)",
        "scenes/Zero.json: /: a link that leaves the data folder",
        // Inside.json is the scene file Good.json seen from resources/: read, and not a
        // template (a scene's top has "objects").
        "resources/Inside.json: /objects: unknown key \"objects\" in an object",
        "resources/Loop.json: /: a symlink loop",
        "resources/Out: /: a link that leaves the data folder",
        "resources/Sub/Up: /: a symlink loop",
    };
    EXPECT_EQ(Check(), expected);

    // The game's own reads refuse the same.
    Resources::ClearErrors();
    EXPECT_EQ(Resources::Load("Loop"), nullptr);
    // The path has no ".." in it, so its text alone gives no reason to refuse it. The link named
    // Out has to be followed to find that the file lies outside.
    EXPECT_EQ(Resources::Load("Out/Outside"), nullptr);
    auto all = Joined(Load(R"({"objects": [{"template": "Out/Outside"}]})"));
    EXPECT_NE(all.find("resources/Out/Outside.json: /: a link that leaves the data folder"),
              std::string::npos)
        << all;
    SceneLoader::Install(rt, root);
    EXPECT_FALSE(rt.LoadFirstScene("Pipe"));
    EXPECT_FALSE(rt.LoadFirstScene("Away"));
}

// ReadRegular is called directly here, with full paths and no data folder to compare with, so
// /dev/zero is refused for its type and not for its place. The pipe has no writer, so the test
// finishing at all is part of the result.
TEST_F(BadDataTest, ReadingRefusesWhatIsNotARegularFileWithoutOpeningItToBlock) {
    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directories(root / "folder");
    struct Case {
        std::filesystem::path file;
        const char* error;
    } cases[] = {
        {root / "pipe", "not a regular file (a FIFO)"},
        {"/dev/zero", "not a regular file (a device)"},
        {root / "folder", "not a regular file (a folder)"},
        {root / "missing", "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string out, error;
        EXPECT_FALSE(DataFile::ReadRegular(c.file, out, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(BadDataTest, FoldersThatCannotBeListedAreErrors) {
    // scenes/ is a file here: listing it fails the way an unreadable folder does.
    std::filesystem::remove(root / "scenes");
    Write("scenes", "not a folder");
    Write("resources/Shut/A.json", R"({})");
    std::filesystem::permissions(root / "resources/Shut", std::filesystem::perms::none);
    auto listed = DataFile::List(root, "scenes", ".json", false);
    // The failure comes back as an entry with its problem filled in. An empty list would look the
    // same as a folder that holds no files.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].relative, "scenes");
    EXPECT_EQ(listed[0].problem, "can't be listed: Not a directory");
    std::string all;
    {
        // Permission bits do not stop root, so without this the expected error would be absent
        // when the tests run as root. The block limits its lifetime to the one call that needs it.
        AsUnprivilegedUser user(folder.path); // root would list the shut folder
        all = Joined(Check());
    }
    EXPECT_NE(all.find("scenes: /: can't be listed: Not a directory"), std::string::npos) << all;
    EXPECT_NE(all.find("resources/Shut: /: can't be listed: Permission denied"), std::string::npos)
        << all;
}

} // namespace
