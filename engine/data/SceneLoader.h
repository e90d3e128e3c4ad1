// Engine data: builds objects from scene and template files (format in docs/DATA.md).
//
// A file is parsed, its objects are made (template instances are copies of the loaded template
// with their overrides applied), every component's fields are read through the reflection table,
// and references by path are resolved once every object of the file exists. Errors name the file
// and the JSON pointer; a broken value keeps the class default and loading goes on. Every value
// goes through the field codecs (engine/core/FieldCodecs.h), the loader's own keys included.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class SceneLoader {
public:
    // Inert: objects go to the template store (never active, no callbacks) — for templates and
    // for checking scenes without running them. Files are read only when they are regular files
    // inside `root`, the content folder (by default the file's own folder).
    SceneLoader(Runtime& runtime, bool inert, std::filesystem::path root = {});

    // Objects nest at most this deep, counted over the whole chain of templates that place
    // templates, across files.
    static constexpr int kMaxDepth = 64;

    // A scene file {"objects": [...]}: top-level objects become roots of the active scene
    // (or of the template store when inert). Returns false when the file can't be read.
    bool LoadScene(const std::filesystem::path& file, const std::string& displayName);
    // A template file (one object). Returns its root in the template store, or null.
    GameObject* LoadTemplate(const std::filesystem::path& file, const std::string& displayName);

    const std::vector<DataError>& errors() const { return errors_; }
    // Top-level objects made by the last load.
    const std::vector<GameObject*>& roots() const { return tops_; }
    // Runs the classes' validators over everything made (the data checker does this).
    void Validate();

    // The scene files' folder under a content root, and the build list file.
    static std::filesystem::path ScenePath(const std::filesystem::path& root,
                                           const std::string& name);
    // Why `name` cannot name a scene file in scenes/ (empty, a path, control bytes), or "".
    static std::string SceneNameProblem(const std::string& name);
    // Reads "<root>/build.json" {"scenes": [...]}; errors go to `errors`.
    static std::vector<std::string> ReadBuildList(const std::filesystem::path& root,
                                                  std::vector<DataError>* errors = nullptr);
    // Installs a scene builder on the runtime that loads "<root>/scenes/<name>.json" for the
    // scenes of the build list only: names come from data too (a scene button's target).
    static void Install(Runtime& runtime, const std::filesystem::path& root);

private:
    class Context;
    friend class Resources; // loads templates inside templates, with the chain so far
    Runtime& runtime_;
    bool inert_;
    std::filesystem::path root_;
    // The templates whose loading led to this file (resource paths, outermost first), and the
    // depth at which this file's top object sits in the whole nesting.
    std::vector<std::string> chain_;
    int baseDepth_ = 0;
    std::vector<DataError> errors_;
    std::vector<GameObject*> tops_;
    struct Made {
        Component* component;
        std::string file;
        std::string pointer;
    };
    std::vector<Made> made_; // components read from data, with where they were read
};

} // namespace engine
