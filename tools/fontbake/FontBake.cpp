// skyreel_fontbake: bakes a TrueType font into <out>/<name>.png and <out>/<name>.json at build
// time. Usage: skyreel_fontbake FONT.ttf OUT_DIR NAME [CELL_PIXELS [OUTLINE_PIXELS]]
#include "tools/fontbake/FontBaker.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: %s FONT.ttf OUT_DIR NAME [CELL_PIXELS [OUTLINE_PIXELS]]\n",
                     argv[0]);
        return 2;
    }
    try {
        fontbake::FontBakeSettings settings;
        settings.ttfPath = argv[1];
        auto whole = [](const std::string& text) {
            size_t used = 0;
            // stoi stops at the first character it can't use: "64px" gives 64 with used = 2 of 4,
            // so it is refused below.
            const int value = std::stoi(text, &used);
            if (used != text.size()) throw std::invalid_argument(text);
            return value;
        };
        // An argument left out keeps its default from FontBakeSettings, a cell of 64 or an outline
        // of 0.
        if (argc >= 5) settings.cellSize = whole(argv[4]);
        if (argc == 6) settings.outline = whole(argv[5]);
        const fontbake::BakedFont font = fontbake::BakeFont(settings);
        fontbake::WriteBakedFont(font, argv[2], argv[3]);
    } catch (const std::invalid_argument&) {
        std::fprintf(stderr, "%s: CELL_PIXELS and OUTLINE_PIXELS must be whole numbers\n", argv[0]);
        return 2;
    } catch (const std::exception& e) {
        // Font and file errors arrive here, and so does a number too large for int, since stoi
        // then throws std::out_of_range and not std::invalid_argument.
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
