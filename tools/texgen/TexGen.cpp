// skyreel_texgen OUT_DIR [NAME ...]: paints OUT_DIR/<NAME>.png for the named procedural
// textures, or every one when no name is given.
// skyreel_texgen --bleed IN OUT: copies a rasterised picture, bleeding colour into its clear
// pixels (see Bleed).
#include "tools/texgen/TexturePainter.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: skyreel_texgen OUT_DIR [NAME ...] | --bleed IN OUT\n");
        return 2;
    }
    std::string error;
    try {
        if (std::string(argv[1]) == "--bleed") {
            if (argc != 4) {
                std::fprintf(stderr, "usage: skyreel_texgen --bleed IN OUT\n");
                return 2;
            }
            texgen::Image img;
            if (!texgen::ReadPng(argv[2], img, &error)) throw std::runtime_error(error);
            texgen::Bleed(img);
            if (!texgen::WritePng(img, argv[3], &error)) throw std::runtime_error(error);
            return 0;
        }
        const std::string dir = argv[1];
        auto write = [&](const std::string& name, const texgen::Image& img) {
            if (!texgen::WritePng(img, dir + "/" + name + ".png", &error))
                throw std::runtime_error(error);
        };
        if (argc == 2)
            for (const texgen::TextureEntry& e : texgen::AllTextures())
                write(e.name, e.paint());
        for (int i = 2; i < argc; ++i)
            write(argv[i], texgen::Paint(argv[i]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skyreel_texgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
