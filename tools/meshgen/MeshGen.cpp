// skyreel_meshgen OUT_DIR [NAME ...]: writes OUT_DIR/<NAME>.mesh for the named models, or for
// every model when no name is given.
#include "tools/common/GeneratorMain.h"
#include "tools/meshgen/Models.h"

int main(int argc, char** argv) {
    tools::Generator g;
    g.tool = "skyreel_meshgen";
    g.what = "model";
    for (const meshgen::ModelEntry& e : meshgen::AllModels())
        g.names.push_back(e.name);
    g.write = [](const std::string& name, const std::filesystem::path& dir) {
        meshgen::WriteModel(meshgen::BuildModel(name), dir, name);
    };
    return tools::RunGenerator(g, argc, argv);
}
