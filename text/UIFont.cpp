/*
 * Builds a UIFont from a JSON font description and answers width lookups on it. Load reads and
 * parses the file, then hands the value to FromJson, which takes its numbers through ReadInt and
 * ReadFloat. The first problem found ends the reading with an exception, so a half-filled font is
 * never returned.
 */
#include "text/UIFont.h"

#include "engine/data/DataFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace {

// An empty pointer stands for the whole document and is shown as "/".
[[noreturn]] void Fail(const std::string& source, const std::string& pointer,
                       const std::string& what) {
    throw std::runtime_error(source + ": " + (pointer.empty() ? "/" : pointer) + ": " + what);
}

// A number written as 16.0 is refused: the JSON library stores it as floating point, not as an
// integer.
int ReadInt(const nlohmann::json& value, const std::string& source, const std::string& pointer) {
    if (!value.is_number_integer()) Fail(source, pointer, "expected a whole number");
    // Read wide, then checked: a narrowing read of 2^40 would wrap round to some other number.
    if (value.is_number_unsigned() ? !std::in_range<int>(value.get<unsigned long long>())
                                   : !std::in_range<int>(value.get<long long>()))
        Fail(source, pointer, "a whole number beyond an int's range: " + value.dump());
    return static_cast<int>(value.get<long long>());
}

float ReadFloat(const nlohmann::json& value, const std::string& source,
                const std::string& pointer) {
    if (!value.is_number()) Fail(source, pointer, "expected a number");
    const double d = value.get<double>();
    // Compared as a double, before the cast: 1e39 fits a double but not a float, whose largest
    // value is about 3.4e38.
    if (std::abs(d) > std::numeric_limits<float>::max())
        Fail(source, pointer, "a number beyond a float's range: " + value.dump());
    return static_cast<float>(d);
}

} // namespace

// Entries hold character codes while callers pass cell indices, so offset is taken off first: with
// offset 32, an entry for character 65 answers index 33.
float UIFont::GetKerning(int index) const {
    for (const CharacterKerning& entry : perCharacterKerning)
        if (entry.character - offset == index) return entry.kerning;
    return kerning;
}

UIFont UIFont::FromJson(const nlohmann::json& json, const std::string& source) {
    if (!json.is_object()) Fail(source, "", "expected an object with the font's fields");
    UIFont font;
    // Each key must be a known field, so a misspelled name is an error and does not silently leave
    // a default in place.
    for (const auto& [key, value] : json.items()) {
        const std::string pointer = "/" + key;
        if (key == "xCount") {
            font.xCount = ReadInt(value, source, pointer);
        } else if (key == "yCount") {
            font.yCount = ReadInt(value, source, pointer);
        } else if (key == "kerning") {
            font.kerning = ReadFloat(value, source, pointer);
        } else if (key == "offset") {
            font.offset = ReadInt(value, source, pointer);
        } else if (key == "perCharacterKerning") {
            if (!value.is_array()) Fail(source, pointer, "expected a list");
            for (size_t i = 0; i < value.size(); ++i) {
                // Errors point into the list, for example "/perCharacterKerning/2/kerning" for the
                // third entry.
                const std::string at = pointer + "/" + std::to_string(i);
                const nlohmann::json& entry = value[i];
                if (!entry.is_object() || !entry.contains("character") ||
                    !entry.contains("kerning"))
                    Fail(source, at, "expected an object with 'character' and 'kerning'");
                font.perCharacterKerning.push_back(
                    {ReadInt(entry["character"], source, at + "/character"),
                     ReadFloat(entry["kerning"], source, at + "/kerning")});
            }
        } else {
            Fail(source, pointer, "unknown font field");
        }
    }
    // Cell lookups divide by the counts.
    if (font.xCount < 1) Fail(source, "/xCount", "must be at least 1");
    if (font.yCount < 1) Fail(source, "/yCount", "must be at least 1");
    return font;
}

UIFont UIFont::Load(const std::filesystem::path& path) {
    // Both steps report through error, and the first failure skips the rest, so parsing runs only
    // on text that was read.
    std::string text, error;
    nlohmann::json json;
    if (!engine::DataFile::ReadRegular(path, text, error) ||
        !engine::DataFile::ParseJson(text, json, error))
        throw std::runtime_error(path.string() + ": " + error);
    return FromJson(json, path.string());
}
