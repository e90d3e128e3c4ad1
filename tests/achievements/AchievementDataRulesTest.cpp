// The data rules of the shipped achievements, each on a broken copy of the real file: every
// fault is reported with the file and the JSON pointer of the component at fault; the shipped
// file itself reports nothing.
#include "engine/core/BuildPaths.h"
#include "engine/data/DataChecker.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// This relative path serves three ends: it finds the shipped file under the data folder, names the
// broken copy in the temporary folder, and is compared with the file named in each reported error.
const std::string FILE_NAME = "resources/AchievementsController.json";

// An unreadable file gives an empty string instead of an error. The fault test then stops at its
// first search, since no piece is found in empty text.
std::string Shipped() {
    std::ifstream in(std::string(SKYREEL_DATA_DIR) + "/" + FILE_NAME);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text under test goes into a fresh folder beside a build.json without scenes. The folder
// lives only for this call, so the errors come back by value.
std::vector<engine::DataError> Check(const std::string& text) {
    skyreel_test::TempFolder root;
    root.Write("build.json", R"({"scenes": []})");
    root.Write(FILE_NAME, text);
    return engine::DataChecker::Check(root.path, {SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
}

// One row is one edit and the error it must cause: the first occurrence of `from` becomes `to`,
// and `says` need only be a part of the message.
struct Break {
    const char* name;
    const char* from; // a piece of the shipped file, unique in it
    const char* to;
    const char* pointer;
    const char* says;
};

// Most numeric rows step just over a limit, such as 28 where 27 is the highest allowed. The
// pointers hold child indices of the shipped file, so moving a child there means changing them
// here. Faults in ids are expected at the root's component, and the message carries the index in
// the list.
const Break BREAKS[] = {
    {"AllCombatMissionsAndOneMore", R"("missionCount": 27)", R"("missionCount": 28)",
     "/children/14/components/0", "missionCount: 28 is outside 1..27"},
    {"MoreMissionsThanTheCampaign", R"("missionCount": 10)", R"("missionCount": 30)",
     "/children/18/components/0", "missionCount: 30 is outside 1..29"},
    {"NoSuchPlane", R"("airplaneType": 0)", R"("airplaneType": 6)", "/children/18/components/0",
     "airplaneType: 6 is no plane"},
    {"MoreMedalsThanThereAre", R"("medalCount": 75)", R"("medalCount": 102)",
     "/children/16/components/0", "medalCount: 102 is outside 1..101"},
    {"SharedId", R"("id": "game.skyreel.ace")", R"("id": "game.skyreel.first_kill")",
     "/components/0", "achievements/1: the id \"game.skyreel.first_kill\" is taken by"},
    {"ElementSeparatorInAnId", R"("id": "game.skyreel.headliner")",
     R"("id": "game.skyreel.head;liner")", "/components/0", "achievements/2: the id"},
    {"ValueSeparatorInAnId", R"("id": "game.skyreel.frags")", R"("id": "game.skyreel.frags&co")",
     "/components/0", "leaderboards/2: the id"},
    {"WildcardId", R"("id": "game.skyreel.scatter")", R"("id": "game.skyreel.*")", "/components/0",
     "achievements/7: needs an id of its own"},
    {"MultikillOfOne", R"("count": 3)", R"("count": 1)", "/children/9/components/0",
     "count: must be at least 2"},
};

TEST(AchievementDataRules, TheShippedFilePassesTheChecker) {
    // Each error becomes a failure of its own, so one run shows them all.
    for (const auto& e : Check(Shipped()))
        ADD_FAILURE() << e.Format();
}

TEST(AchievementDataRules, EachFaultIsReportedWithItsFileAndPointer) {
    const std::string shipped = Shipped();
    for (const Break& b : BREAKS) {
        SCOPED_TRACE(b.name);
        const size_t at = shipped.find(b.from);
        ASSERT_NE(at, std::string::npos) << "the shipped file has changed: " << b.from;
        // The search goes on one character after the first hit. A longer number counts as a second
        // hit too: `"count": 3` is also found in `"count": 30`. A failed ASSERT ends the whole
        // test, so the rows after it don't run.
        ASSERT_EQ(shipped.find(b.from, at + 1), std::string::npos) << "not unique: " << b.from;
        std::string broken = shipped;
        // The length replaced is that of `from`, so `to` may be longer, as in the separator rows.
        broken.replace(at, std::string(b.from).size(), b.to);
        bool found = false;
        std::string all;
        for (const auto& e : Check(broken)) {
            // One error must match in file, pointer and text together. Further errors from the
            // same edit are allowed, and all are gathered for the failure message.
            found = found || (e.file == FILE_NAME && e.pointer == b.pointer &&
                              e.message.find(b.says) != std::string::npos);
            all += "\n  " + e.Format();
        }
        EXPECT_TRUE(found) << "expected at " << b.pointer << ": " << b.says << "; got:" << all;
    }
}

} // namespace
