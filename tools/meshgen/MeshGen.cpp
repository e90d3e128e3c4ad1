// skyreel_meshgen OUT_DIR [NAME ...]: writes OUT_DIR/<NAME>.mesh for the named models, or for
// every model when no name is given.
#include "tools/meshgen/Models.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: skyreel_meshgen OUT_DIR [NAME ...]\n");
        return 2;
    }
    try {
        if (argc == 2)
            for (const meshgen::ModelEntry& e : meshgen::AllModels())
                meshgen::WriteModel(e.build(), argv[1], e.name);
        for (int i = 2; i < argc; ++i)
            meshgen::WriteModel(meshgen::BuildModel(argv[i]), argv[1], argv[i]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skyreel_meshgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
