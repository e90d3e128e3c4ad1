/*
 * Checks a font's kerning lookup and how its description is read from JSON. Kerning is asked for
 * by cell, and the font's offset turns that cell back into the character code the exceptions are
 * keyed by. Loading fills absent fields with defaults but rejects wrong types, bad values and
 * unknown keys with an error that names the source and the place.
 */
#include "text/TextTestFont.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(UIFontKerning, LooksUpTheCellsCharacterThenFallsBackToTheDefault) {
    // 'i' is code 105, cell 73; 'W' is code 87, cell 55.
    const UIFont font = MakeTestFont(0.6f, {{105, 0.3f}, {87, 0.9f}, {105, 0.5f}});
    // The lookup adds the offset of 32 to the cell: 73 + 32 = 105 finds 'i'. Cell 105 would be
    // code 137, which has no entry, and so takes the default.
    struct Case {
        int cell;
        float kerning;
    } cases[] = {
        {73, 0.3f},              // the first matching entry wins over the later one
        {55, 0.9f},  {33, 0.6f}, // no entry
        {105, 0.6f},             // the entry's character code used as a cell index does not match
        {-40, 0.6f},             // outside the font
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(font.GetKerning(c.cell), c.kerning) << c.cell;
}

TEST(UIFontLoading, ReadsEveryFieldAndKeepsDefaultsForAbsentOnes) {
    const UIFont font =
        UIFont::FromJson(nlohmann::json::parse(R"({"xCount": 8, "kerning": 0.5, "offset": 32,
            "perCharacterKerning": [{"character": 105, "kerning": 0.25}]})"),
                         "Body.json");
    EXPECT_EQ(font.xCount, 8);
    EXPECT_EQ(font.yCount, 16);
    EXPECT_FLOAT_EQ(font.kerning, 0.5f);
    EXPECT_EQ(font.offset, 32);
    ASSERT_EQ(font.perCharacterKerning.size(), 1u);
    // Passes only if the offset and the exception list were both read, since 73 becomes 105
    // through the offset.
    EXPECT_FLOAT_EQ(font.GetKerning(105 - 32), 0.25f);

    const UIFont defaults = UIFont::FromJson(nlohmann::json::object(), "Empty.json");
    EXPECT_EQ(defaults.xCount, 16);
    EXPECT_FLOAT_EQ(defaults.kerning, 1.0f);
    EXPECT_EQ(defaults.offset, 0);
}

TEST(UIFontLoading, ErrorsNameTheSourceAndThePlace) {
    // Places are written as paths into the JSON with array positions from 0. A wrong value names
    // its field, while a missing field names the entry that lacks it.
    struct Case {
        const char* json;
        const char* place;
    } cases[] = {
        {R"([1, 2])", "Font.json: /: "},
        {R"({"xCount": "16"})", "Font.json: /xCount: "},
        {R"({"xCount": 0})", "Font.json: /xCount: "},
        {R"({"yCount": 1.5})", "Font.json: /yCount: "},
        {R"({"kerning": true})", "Font.json: /kerning: "},
        {R"({"kernng": 1})", "Font.json: /kernng: "},
        {R"({"perCharacterKerning": {}})", "Font.json: /perCharacterKerning: "},
        {R"({"perCharacterKerning": [{"character": 65, "kerning": 1}, {"character": 66}]})",
         "Font.json: /perCharacterKerning/1: "},
        {R"({"perCharacterKerning": [{"character": "A", "kerning": 1}]})",
         "Font.json: /perCharacterKerning/0/character: "},
    };
    for (const Case& c : cases) {
        try {
            UIFont::FromJson(nlohmann::json::parse(c.json), "Font.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can match only at the start, so the message must
            // begin with the source and the place.
            EXPECT_EQ(std::string(e.what()).rfind(c.place, 0), 0u) << e.what();
        }
    }
}

TEST(UIFontLoading, FileErrorsNameTheFile) {
    const auto dir = std::filesystem::temp_directory_path() / "skyreel_uifont_test";
    std::filesystem::create_directories(dir);
    const auto broken = dir / "Broken.json";
    // The doubled comma is not valid JSON. The temporary stream closes at the end of the
    // statement, so the file is fully written before it is loaded.
    std::ofstream(broken) << R"({"xCount": 16,,})";

    for (const auto& path : {broken, dir / "Missing.json"}) {
        try {
            UIFont::Load(path);
            ADD_FAILURE() << "loaded " << path;
        } catch (const std::runtime_error& e) {
            // The path may stand anywhere in the message, for a file that does not parse as well
            // as for one that does not exist.
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}
