// skyreel_texgen OUT_DIR [NAME ...]: paints OUT_DIR/<NAME>.png for the named procedural
// textures, or every one when no name is given (the generators' shared command line).
// skyreel_texgen --bleed IN OUT: copies a rasterised picture, bleeding colour into its clear
// pixels (see Bleed): the SVG art's last step at build time.
#include "tools/common/GeneratorMain.h"
#include "tools/texgen/TexturePainter.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

int Bleed(const char* in, const char* out) {
    std::string error;
    texgen::Image img;
    if (texgen::ReadPng(in, img, &error)) {
        texgen::Bleed(img);
        if (texgen::WritePng(img, out, &error)) return 0;
    }
    std::fprintf(stderr, "skyreel_texgen: %s\n", error.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--bleed") {
        if (argc != 4) {
            std::fprintf(stderr, "usage: skyreel_texgen --bleed IN OUT\n");
            return 2;
        }
        return Bleed(argv[2], argv[3]);
    }
    tools::Generator g;
    g.tool = "skyreel_texgen";
    g.what = "texture";
    for (const texgen::TextureEntry& e : texgen::AllTextures())
        g.names.push_back(e.name);
    g.write = [](const std::string& name, const std::filesystem::path& dir) {
        std::string error;
        std::filesystem::create_directories(dir);
        if (!texgen::WritePng(texgen::Paint(name), (dir / (name + ".png")).string(), &error))
            throw std::runtime_error(error);
    };
    g.modeUsage = "--bleed IN OUT";
    return tools::RunGenerator(g, argc, argv);
}
