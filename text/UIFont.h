// A bitmap font: a texture of xCount × yCount character cells (the texture itself belongs to the
// material of the font's renderer) and the width of each glyph. Cell i holds character code
// offset + i; cells run left to right, then top to bottom, row 0 at the top of the texture.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class UIFont {
public:
    struct CharacterKerning {
        int character = 0; // character code, not cell index
        float kerning = 0; // that glyph's width fraction
    };

    int xCount = 16;
    int yCount = 16;
    // Default glyph width, as a fraction of the font size and of the cell width.
    float kerning = 1;
    int offset = 0;
    std::vector<CharacterKerning> perCharacterKerning;

    // Width fraction of the glyph in cell `index`: the first exception for character
    // offset + index, else the default.
    float GetKerning(int index) const;

    // Reads the font's fields from a font description (the JSON the font baker writes). Absent
    // fields keep their defaults. Throws std::runtime_error naming `source` and the JSON pointer
    // of the faulty value.
    static UIFont FromJson(const nlohmann::json& json, const std::string& source);
    // Reads and parses a font description file; errors name the file.
    static UIFont Load(const std::filesystem::path& path);
};
