// skyreel_fontbake: bakes a TrueType font into <out>/<name>.png and <out>/<name>.json at build
// time. Usage: skyreel_fontbake FONT.ttf OUT_DIR NAME [CELL_PIXELS]
#include "tools/fontbake/FontBaker.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s FONT.ttf OUT_DIR NAME [CELL_PIXELS]\n", argv[0]);
        return 2;
    }
    try {
        fontbake::FontBakeSettings settings;
        settings.ttfPath = argv[1];
        if (argc == 5) {
            size_t used = 0;
            const std::string cell = argv[4];
            settings.cellSize = std::stoi(cell, &used);
            if (used != cell.size()) throw std::invalid_argument(cell);
        }
        const fontbake::BakedFont font = fontbake::BakeFont(settings);
        fontbake::WriteBakedFont(font, argv[2], argv[3]);
    } catch (const std::invalid_argument&) {
        std::fprintf(stderr, "%s: CELL_PIXELS must be a whole number, got '%s'\n", argv[0],
                     argv[4]);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
