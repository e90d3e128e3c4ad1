// The render and sound components as scene data: fields by name, enum names, assets by path.

#include "engine/audio/AudioSource.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks that a scene written as JSON arrives in the runtime with its component fields set. The
// test writes two asset files and a scene into a temporary folder, points Resources at that
// folder, loads the scene, then looks the objects up by name and reads their components back. The
// roots must be set before the load, because the scene names its mesh and material only by path.
// Last, one object is instantiated again to compare the copy with its source.
class RenderDataTest : public RuntimeFixture {};

TEST_F(RenderDataTest, SceneFileSetsCameraRendererAndSourceFields) {
    skyreel_test::TempFolder folder;
    const fs::path root = folder.path;
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "resources" / "Materials");
    fs::create_directories(root / "resources" / "Meshes");
    std::ofstream(root / "resources/Materials/Red.material") << R"({"color": [1, 0, 0, 1]})";
    std::ofstream(root / "resources/Meshes/Tri.mesh")
        << R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "triangles": [0, 1, 2]})";
    std::ofstream(root / "scenes/Test.json") << R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "components": [
            {"type": "Camera", "orthographicSize": 320, "depth": 1, "cullingMask": 256,
             "clearFlags": "Depth", "backgroundColor": [0, 0, 0, 1]}]},
        {"name": "Thing", "layer": 8, "components": [
            {"type": "MeshFilter", "sharedMesh": "Meshes/Tri"},
            {"type": "MeshRenderer", "sharedMaterial": "Materials/Red"},
            {"type": "TrailRenderer", "time": 0.5, "minVertexDistance": 0.2},
            {"type": "AudioSource", "volume": 0.5, "loop": true, "playOnAwake": false,
             "linearRolloff": true, "minDistance": 0, "maxDistance": 20}]}
    ]})";
    Resources::SetQuiet(true);
    // Errors gather in Resources itself, so any left by an earlier test would otherwise be
    // reported by the loop below.
    Resources::ClearErrors();
    // Scene paths leave out the resources folder and the extension: "Meshes/Tri" stands for
    // resources/Meshes/Tri.mesh under this root.
    Resources::SetRoots({root});
    {
        SceneLoader loader(rt, false);
        ASSERT_TRUE(loader.LoadScene(root / "scenes/Test.json", "scenes/Test.json"));
        for (auto& e : loader.errors())
            ADD_FAILURE() << e.Format();
        for (auto& e : Resources::errors())
            ADD_FAILURE() << e.Format();
        Camera* cam = rt.Find("Cam")->GetComponent<Camera>();
        ASSERT_TRUE(cam);
        EXPECT_EQ(cam->orthographicSize, 320);
        EXPECT_EQ(cam->clearFlags, CameraClearFlags::Depth);
        EXPECT_EQ(cam->cullingMask, 256);
        GameObject* thing = rt.Find("Thing");
        ASSERT_TRUE(thing);
        // Three indices, so one triangle: the list in Tri.mesh came through.
        EXPECT_EQ(thing->GetComponent<MeshFilter>()->sharedMesh()->triangles().size(), 3u);
        EXPECT_EQ(thing->GetComponent<MeshRenderer>()->sharedMaterial()->color,
                  (Color{1, 0, 0, 1}));
        EXPECT_EQ(thing->GetComponent<TrailRenderer>()->minVertexDistance, 0.2f);
        auto* s = thing->GetComponent<AudioSource>();
        EXPECT_TRUE(s->linearRolloff);
        EXPECT_EQ(s->maxDistance, 20);

        // A copy shares the assets and keeps the settings.
        GameObject* copy = rt.Instantiate(*thing);
        // Compares the pointers, so an equal but separate mesh would fail.
        EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(),
                  thing->GetComponent<MeshFilter>()->sharedMesh());
        EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(),
                  thing->GetComponent<MeshRenderer>()->sharedMaterial());
        EXPECT_EQ(copy->GetComponent<AudioSource>()->volume, 0.5f);
    }
    // The roots and the quiet flag are set on Resources and not on the runtime, so they are put
    // back for the tests that follow.
    Resources::SetRoots({});
    Resources::SetQuiet(false);
}

} // namespace
