// The reflection table: rows that name their member once, required fields, and one class per
// registered name.
#include "engine/core/Asset.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct RowAsset : Asset {};

class RowTarget : public Behaviour {
    SKY_COMPONENT(RowTarget, Behaviour)
};
SKY_REFLECT(RowTarget) {}

// Has one row for each kind of value a requirement can judge: a reference, an asset, a list and a
// string. The node row has no requirement, and stays unset throughout the validation cases without
// being reported.
class RowProbe : public Behaviour {
    SKY_COMPONENT(RowProbe, Behaviour)

public:
    Ref<RowTarget> target;
    Ref<Transform> node;
    std::shared_ptr<RowAsset> picture;
    std::vector<Ref<Transform>> points;
    std::string scene = "Boot";
    int count = 0;
    // Lets the test read the private member directly, to confirm that a write through the table
    // reached it.
    int hidden() const { return hidden_; }

private:
    int hidden_ = 0;
};
SKY_REFLECT(RowProbe) {
    SKY_FIELD(target).Required("needs a target");
    SKY_FIELD(node);
    SKY_FIELD(picture).Required("needs a picture");
    SKY_FIELD(points).Required("needs points");
    SKY_FIELD(scene).Required("names no scene");
    SKY_FIELD(count);
    SKY_FIELD(hidden_);
    // A free check handles rules that a single row's requirement can't express, here a range. It
    // appends to the shared problem list, so it must leave earlier entries alone.
    r.Validator([](const RowProbe& p, std::vector<std::string>& problems) {
        if (p.count < 0) problems.push_back("count: must not be negative");
    });
}

class RowDerived : public RowProbe {
    SKY_COMPONENT(RowDerived, RowProbe)

public:
    Ref<GameObject> extra;
};
// Lists only the class's own member; the rows of RowProbe still apply to it through the base.
SKY_REFLECT(RowDerived) {
    SKY_FIELD(extra).Required("needs an extra object");
}

TEST(ReflectionTest, RowsTakeTheMembersNameAsTheirKey) {
    const TypeInfo& type = RowProbe::StaticType();
    std::vector<std::string> names;
    for (auto& f : type.fields)
        names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"target", "node", "picture", "points", "scene",
                                               "count", "hidden"}));
    // A private member's trailing underscore is not part of its key.
    EXPECT_NE(type.FindField("hidden"), nullptr);
    EXPECT_EQ(type.FindField("hidden_"), nullptr);
    // The row writes the member it names.
    Runtime rt;
    auto* p = rt.CreateObject("P")->AddComponent<RowProbe>();
    *static_cast<int*>(type.FindField("hidden")->access(p)) = 5;
    EXPECT_EQ(p->hidden(), 5);
}

TEST(ReflectionTest, RequiredRowsReportWhatIsMissingBeforeTheFreeChecks) {
    Runtime rt;
    GameObject* host = rt.CreateObject("Host");
    auto* target = host->AddComponent<RowTarget>();
    auto* p = rt.CreateObject("P")->AddComponent<RowDerived>();
    // Restores every member the cases spoil, so that no case inherits the damage of the one
    // before.
    auto fill = [&] {
        p->target = target;
        p->picture = std::make_shared<RowAsset>();
        // One valid element, so the unset one that a case appends has index 1 and is reported as
        // "points/1".
        p->points = {Ref<Transform>(&host->transform())};
        p->scene = "Boot";
        p->count = 0;
        p->extra = Ref<GameObject>(host);
    };
    // The expected problems are compared as a whole list, so their order and the absence of extra
    // ones count too.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::vector<std::string> problems;
    } cases[] = {
        {"everything given", [] {}, {}},
        {"unset reference", [&] { p->target.reset(); }, {"target: needs a target"}},
        {"unset asset", [&] { p->picture.reset(); }, {"picture: needs a picture"}},
        {"empty list", [&] { p->points.clear(); }, {"points: needs points"}},
        {"list with an unset element",
         [&] { p->points.push_back({}); },
         {"points/1: refers to no node"}},
        {"empty string", [&] { p->scene.clear(); }, {"scene: names no scene"}},
        // The class's own rows first, then its base's rows and free checks.
        {"several at once",
         [&] {
             p->extra.reset();
             p->count = -1;
             p->target.reset();
         },
         {"extra: needs an extra object", "target: needs a target", "count: must not be negative"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        fill();
        c.spoil();
        // The object is a RowDerived, and the problems from its base's rows have to appear as
        // well.
        EXPECT_EQ(TypeInfo::Validate(*p), c.problems);
    }
    // A reference whose target is gone is as missing as one never set.
    fill();
    rt.Destroy(target);
    rt.Frame(0); // destruction happens at the frame's end
    // Only the component was destroyed. Its host lives on, so points and extra, which refer to the
    // host, remain valid and add no problems.
    EXPECT_EQ(TypeInfo::Validate(*p), (std::vector<std::string>{"target: needs a target"}));
}

using ReflectionDeathTest = ::testing::Test;

TEST_F(ReflectionDeathTest, TwoClassesUnderOneNameStopTheProgramNamingBoth) {
    // A local entry is enough, since the death test runs the registration in a child process and
    // the table of this process is left as it was.
    TypeInfo second;
    second.name = "RowProbe";
    // The message is expected without the leading "../", so the path reads from the source tree's
    // root.
    second.file = "../combat/Elsewhere.cpp";
    EXPECT_DEATH(TypeInfo::Register(&second),
                 "two component types are registered as \"RowProbe\": in "
                 ".*tests/engine/core/ReflectionTest.cpp and in combat/Elsewhere.cpp");
}

} // namespace
