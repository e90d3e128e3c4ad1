/*
 * Turns scene and template JSON into objects of a Runtime, and reads the build list that says
 * which scenes may be built. LoadScene and LoadTemplate parse a file and hand it to a Context,
 * whose BuildObject recurses through the children while the JSON pointer follows along to place
 * the problems. References met on the way are only queued; ResolveRefs settles them once the
 * file's whole tree stands. A "template" key goes through Resources::LoadNested, which runs
 * another SceneLoader with the chain of files and the depth passed on. Validate works on the
 * components a load gathered in made_.
 */
#include "engine/data/SceneLoader.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/RuntimeHooks.h"
#include "engine/data/DataFile.h"
#include "engine/data/DataReadContext.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// CheckKeys reports whatever is not listed, so a key newly read by BuildObject, ReadObjectFlags or
// ReadPose has to be added here too.
const char* const kObjectKeys[] = {"name",     "tag",      "layer",    "active",
                                   "position", "rotation", "scale",    "components",
                                   "children", "template", "overrides"};
// "components", "children" and "template" are left out: in an override they are reported as
// unknown, and the other keys still apply.
const char* const kOverrideKeys[] = {"path",  "type",   "index",    "fields",   "name", "tag",
                                     "layer", "active", "position", "rotation", "scale"};

// "templates/A -> templates/B -> ...", the middle left out of a long chain.
std::string ChainText(const std::vector<std::string>& chain) {
    std::string out;
    for (size_t i = 0; i < chain.size(); ++i) {
        // With 10 entries, 0 to 2 are written, then "(4 more)"; i becomes 6, the loop steps it to
        // 7, and 7 to 9 follow. Up to 8 entries are written in full.
        if (chain.size() > 8 && i == 3) {
            out += " -> ... (" + std::to_string(chain.size() - 6) + " more)";
            i = chain.size() - 4;
            continue;
        }
        out += (out.empty() ? "" : " -> ") + chain[i];
    }
    return out;
}

bool Parse(const std::filesystem::path& root, const std::filesystem::path& file,
           const std::string& display, Json& out, std::vector<DataError>& errors) {
    std::string text, error;
    // With no root given, the file's own folder takes its place, so a link may not lead out of
    // that folder. A failed read skips the parse, so error holds the first failure.
    if (!DataFile::Read(root.empty() ? file.parent_path() : root, file, text, error) ||
        !DataFile::ParseJson(text, out, error)) {
        errors.push_back({display, "", error});
        return false;
    }
    return true;
}

} // namespace

// The state of one file's load: the pointer being read, and the references to resolve.
class SceneLoader::Context final : public DataReadContext {
public:
    Context(SceneLoader& loader, std::string file) : loader_(loader), file_(std::move(file)) {}

    // Files the message with the loader instead of calling the base class, so it outlives this
    // Context and carries the file's name.
    void Error(const std::string& message) override {
        loader_.errors_.push_back({file_, Pointer(), message});
    }
    void ErrorAtPointer(const std::string& pointer, const std::string& message) {
        loader_.errors_.push_back({file_, pointer, message});
    }

    void RequestRef(JsonView value, RefRequest request) override {
        if (!value.IsString()) return Error("expected a reference (a path string) or null");
        // The owner and the pointer are stored now because both have moved on by the time
        // ResolveRefs runs.
        refs_.push_back({owner_, value.String(), std::move(request), Pointer()});
    }

    // Resolves every queued reference now that all objects of the file exist.
    void ResolveRefs(const std::vector<GameObject*>& tops) {
        // An error leaves the field as it was: assign runs only when Resolve set no message,
        // whatever it returned.
        for (auto& r : refs_) {
            std::string error;
            Object* target = Resolve(r, tops, error);
            if (!error.empty())
                ErrorAtPointer(r.pointer, error);
            else
                r.request.assign(target);
        }
        refs_.clear();
    }

    // --- building -------------------------------------------------------------------------------

    // One object of the file with everything under it; null when there is nothing to make.
    // `depth` counts the whole nesting, through the templates that led to this file.
    GameObject* BuildObject(const Json& j, GameObject* parent, bool inert, int depth) {
        if (!j.is_object()) {
            Error("an object is a JSON object");
            return nullptr;
        }
        // Since LoadNested hands the depth on to the next loader, this also ends a nesting that
        // runs through several files. The last depth accepted is kMaxDepth - 1.
        if (depth >= kMaxDepth) {
            Error(NestedTooDeeply());
            return nullptr;
        }
        GameObject* o = j.contains("template") ? PlaceTemplate(j, parent, inert, depth)
                                               : MakeObject(parent, inert);
        // The whole object is dropped here, its components and children with it; siblings are
        // still read.
        if (!o) return nullptr;
        // References queued from here on start at this object when their path begins with ".".
        owner_ = o;
        ReadObjectFlags(j, *o);
        ReadPose(j, *o);
        if (j.contains("overrides")) {
            PointerSegment at(*this, "overrides");
            ApplyOverrides(j["overrides"], *o);
            // ApplyOverride points owner_ at the objects it changes, so it is set back before this
            // object's own components are read.
            owner_ = o;
        }
        // Read before the children: building a child moves owner_ to it and nothing sets it back.
        if (j.contains("components")) {
            PointerSegment at(*this, "components");
            ReadComponents(j["components"], *o);
        }
        if (j.contains("children")) {
            PointerSegment at(*this, "children");
            ReadChildren(j["children"], *o, inert, depth);
        }
        CheckKeys(j, kObjectKeys, "in an object");
        return o;
    }

private:
    struct Pending {
        GameObject* owner;
        std::string path;
        RefRequest request;
        std::string pointer;
    };

    std::string NestedTooDeeply() const {
        std::string msg = "objects nested more than " + std::to_string(kMaxDepth) + " deep";
        // An empty chain means that no template placement led to this file, so there are no files
        // to name.
        if (loader_.chain_.empty()) return msg + " (a template that places itself?)";
        return msg + ", placed by " + ChainText(loader_.chain_);
    }

    // --- the object itself

    // A plain object; its name and the rest come from its keys.
    GameObject* MakeObject(GameObject* parent, bool inert) {
        // Only the root of an inert tree is created as a template object; objects below it are
        // created plainly and join the tree through SetParent.
        if (!parent && inert) return loader_.runtime_.CreateTemplateObject("GameObject");
        GameObject* o = loader_.runtime_.CreateObject("GameObject");
        if (parent) o->transform().SetParent(&parent->transform(), false);
        return o;
    }

    // A copy of a template; the instance's own keys then change the copy.
    GameObject* PlaceTemplate(const Json& j, GameObject* parent, bool inert, int depth) {
        GameObject* tmpl = nullptr;
        {
            PointerSegment at(*this, "template");
            std::string path;
            // Returning null makes BuildObject drop the object, so a bad template path does not
            // leave an empty object behind.
            if (!ReadField(j["template"], path, *this)) return nullptr;
            if (std::string bad = Resources::CheckPath(path); !bad.empty()) {
                Error(bad);
                return nullptr;
            }
            // A copy with this file added at the end, for the loader of the placed template; this
            // loader's own chain stays as it is for the next sibling.
            std::vector<std::string> chain = loader_.chain_;
            chain.push_back(file_);
            // The template's root takes the depth of the object that places it: placed at depth 5,
            // its root counts as 5 and its children as 6.
            tmpl = Resources::LoadNested(path, chain, depth);
            if (!tmpl) {
                Error("no template \"" + path + "\"");
                return nullptr;
            }
        }
        GameObject* o =
            loader_.runtime_.Instantiate(*tmpl, {}, {}, parent ? &parent->transform() : nullptr);
        // Set outright, so the copy bears the template's name whatever Instantiate calls it.
        // References match top objects by name, and a "name" key can still change it afterwards.
        o->setName(tmpl->name());
        // Instantiate places the copy in world space; an instance keeps the template's pose
        // relative to its new parent.
        o->transform().setLocalPosition(tmpl->transform().localPosition());
        o->transform().setLocalRotation(tmpl->transform().localRotation());
        o->transform().setLocalScale(tmpl->transform().localScale());
        // A copy at the top of an inert tree has no parent to follow, so it is moved to the
        // template store explicitly.
        if (!parent && inert) loader_.runtime_.MoveRoot(o, loader_.runtime_.templateStore());
        // The copy's components were read in the template's own file: validated there.
        return o;
    }

    // Serves new objects, template copies and override targets alike, so an absent key has to
    // leave the present value alone. The contains checks are required: reading a missing key from
    // a const Json is undefined.
    void ReadObjectFlags(const Json& j, GameObject& o) {
        if (j.contains("name")) {
            PointerSegment at(*this, "name");
            std::string name;
            if (ReadField(j["name"], name, *this)) o.setName(name);
        }
        if (j.contains("tag")) {
            PointerSegment at(*this, "tag");
            std::string tag;
            if (ReadField(j["tag"], tag, *this)) o.setTag(tag);
        }
        if (j.contains("layer")) {
            PointerSegment at(*this, "layer");
            int layer = o.layer();
            // A failed read ends here without touching the layer, and the range is tested only on
            // a value that was read: 31 is accepted, 32 is an error.
            if (!ReadField(j["layer"], layer, *this)) {
            } else if (layer < 0 || layer > 31) {
                Error("a layer is 0 to 31");
            } else {
                o.setLayer(layer);
            }
        }
        if (j.contains("active")) {
            PointerSegment at(*this, "active");
            bool active = o.activeSelf();
            if (ReadField(j["active"], active, *this)) o.SetActive(active);
        }
    }

    // Each value starts from the present local one and is written back only after a successful
    // read. For a template copy that is the template's pose, so an instance that gives only
    // "position" keeps the template's rotation and scale.
    void ReadPose(const Json& j, GameObject& o) {
        Transform& t = o.transform();
        if (j.contains("position")) {
            PointerSegment at(*this, "position");
            Vec3 p = t.localPosition();
            if (ReadField(j["position"], p, *this)) t.setLocalPosition(p);
        }
        if (j.contains("rotation")) {
            PointerSegment at(*this, "rotation");
            Quat q = t.localRotation();
            if (ReadField(j["rotation"], q, *this)) t.setLocalRotation(q);
        }
        if (j.contains("scale")) {
            PointerSegment at(*this, "scale");
            Vec3 s = t.localScale();
            if (ReadField(j["scale"], s, *this)) t.setLocalScale(s);
        }
    }

    // --- overrides of a template's copy

    void ApplyOverrides(const Json& list, GameObject& root) {
        if (!list.is_array()) return Error("expected a list of overrides");
        for (size_t i = 0; i < list.size(); ++i) {
            PointerSegment at(*this, i);
            // Overrides apply in list order, so a later one sees a name or value changed by an
            // earlier one.
            ApplyOverride(list[i], root);
        }
    }

    void ApplyOverride(const Json& oj, GameObject& root) {
        if (!oj.is_object()) return Error("an override is an object");
        CheckKeys(oj, kOverrideKeys, "in an override");
        std::string path;
        if (oj.contains("path")) {
            PointerSegment at(*this, "path");
            if (!ReadField(oj["path"], path, *this)) return;
        }
        // Down from the copy's root only: an override never reaches objects outside the copy.
        bool climbs = path.rfind('/', 0) == 0;
        // Compares whole parts, so "a/../b" is refused, even though it would end inside the copy,
        // while "a..b" is a plain name. The min turns "no more slashes" into the end of the
        // string, which also ends the loop.
        for (size_t from = 0; from <= path.size() && !climbs;) {
            size_t slash = std::min(path.find('/', from), path.size());
            climbs = path.compare(from, slash - from, "..") == 0;
            from = slash + 1;
        }
        // An empty path means the copy's root. A path that climbs gives null and so the same
        // message as an object that isn't there.
        GameObject* target = path.empty() ? &root : climbs ? nullptr : Walk(&root, path);
        if (!target) return ErrorAt("path", "no object \"" + path + "\" in the template");
        // References in the overridden fields are then relative to the changed object, not to the
        // copy's root.
        owner_ = target;
        ReadObjectFlags(oj, *target);
        ReadPose(oj, *target);
        // An override that only changes flags or the pose ends here and needs no component.
        if (!oj.contains("type") && !oj.contains("fields")) return;
        Component* c = OverriddenComponent(oj, root, *target, path);
        if (!c || !oj.contains("fields")) return;
        // Checked again where the override changed it: the template's own file saw its values
        // before the override.
        loader_.made_.push_back({c, file_, Pointer()});
        PointerSegment at(*this, "fields");
        if (!oj["fields"].is_object()) return Error("expected an object of fields");
        // Here "type" is not skipped: it stood beside "fields", so inside it the word can only be
        // a field name.
        ReadFields(oj["fields"], *c, false);
    }

    // The component an override's "type" and "index" name on its target, or null after an error.
    Component* OverriddenComponent(const Json& oj, GameObject& root, GameObject& target,
                                   const std::string& path) {
        std::string typeName;
        if (oj.contains("type")) {
            PointerSegment at(*this, "type");
            if (!ReadField(oj["type"], typeName, *this)) return nullptr;
        }
        int index = 0;
        if (oj.contains("index")) {
            PointerSegment at(*this, "index");
            if (!ReadField(oj["index"], index, *this)) return nullptr;
            if (index < 0) {
                Error("an index counts from 0");
                return nullptr;
            }
        }
        if (const TypeInfo* type = TypeInfo::Find(typeName)) {
            int seen = 0;
            // The counter moves only on components that pass the type test. For components Light,
            // Camera, Light, type "Light" with index 1 gives the third one.
            for (auto& comp : target.components())
                if (comp->GetType().Is(*type) && seen++ == index) return comp.get();
        }
        ErrorAt("type", "\"" + (path.empty() ? root.name() : path) + "\" has no component \"" +
                            typeName + "\"" + (index ? " at index " + std::to_string(index) : ""));
        return nullptr;
    }

    // --- components and children

    void ReadComponents(const Json& list, GameObject& o) {
        if (!list.is_array()) return Error("expected a list of components");
        for (size_t i = 0; i < list.size(); ++i) {
            PointerSegment at(*this, i);
            ReadComponent(list[i], o);
        }
    }

    void ReadComponent(const Json& cj, GameObject& o) {
        // The type is checked by hand before get, which would throw on a value that isn't a
        // string.
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            return Error("a component is an object with a \"type\"");
        std::string typeName = cj["type"].get<std::string>();
        const TypeInfo* type = TypeInfo::Find(typeName);
        if (!type) return ErrorAt("type", "unknown component type \"" + typeName + "\"");
        // A type without a create function can be found by name but not made, so it is refused
        // before AddComponent.
        if (!type->create)
            return ErrorAt("type",
                           "\"" + typeName + "\" is abstract and can't be placed on an object");
        Component* c = o.AddComponent(*type);
        // Recorded with its pointer, such as "/objects/0/components/1", so that Validate can still
        // name the place after the load. It is recorded even if some of its fields fail to read.
        loader_.made_.push_back({c, file_, Pointer()});
        ReadFields(cj, *c, true);
    }

    // Writes each value straight into the component through the field's codec. An unknown or bad
    // field is reported and the rest are still read. skipType is for a component entry, where
    // "type" sits among the fields.
    void ReadFields(const Json& fields, Component& c, bool skipType) {
        const TypeInfo& type = c.GetType();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (skipType && it.key() == "type") continue;
            PointerSegment at(*this, it.key());
            const FieldInfo* f = type.FindField(it.key());
            if (!f)
                Error("\"" + type.name + "\" has no field \"" + it.key() + "\"");
            else
                f->codec->Read(it.value(), f->access(&c), *this);
        }
    }

    void ReadChildren(const Json& list, GameObject& o, bool inert, int depth) {
        if (!list.is_array()) return Error("expected a list of objects");
        for (size_t i = 0; i < list.size(); ++i) {
            PointerSegment at(*this, i);
            // The result is not needed: a child that can't be built has been reported, and its
            // siblings go on.
            BuildObject(list[i], &o, inert, depth + 1);
        }
    }

    template <size_t N>
    void CheckKeys(const Json& j, const char* const (&known)[N], const char* where) {
        // Reports each unknown key at its own pointer and changes nothing, so the object or
        // override around it is kept.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::none_of(std::begin(known), std::end(known),
                             [&](const char* k) { return it.key() == k; }))
                ErrorAt(it.key(), "unknown key \"" + it.key() + "\" " + where);
    }

    // --- references

    static GameObject* Walk(GameObject* from, const std::string& rest) {
        // Follows one part at a time and gives null as soon as a step fails, such as ".." on an
        // object without a parent. Empty parts and "." stay in place, so "./Child" and "Child"
        // lead to the same object.
        size_t start = 0;
        GameObject* o = from;
        while (o && start < rest.size()) {
            size_t slash = rest.find('/', start);
            std::string part =
                rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (part == "..") {
                Transform* p = o->transform().parent();
                o = p ? &p->gameObject() : nullptr;
            } else if (!part.empty() && part != ".") {
                Transform* c = o->transform().Find(part);
                o = c ? &c->gameObject() : nullptr;
            }
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return o;
    }

    // Splits off an optional ":Type", finds the object by one of three path forms, then picks what
    // the request's kind asks for. Failures come back through error, which ResolveRefs tests
    // before it uses the result.
    Object* Resolve(const Pending& r, const std::vector<GameObject*>& tops, std::string& error) {
        std::string path = r.path;
        std::string typeName;
        const size_t prefix = path.rfind("res:", 0) == 0 ? 4 : 0;
        // The last colon starts the type name unless it belongs to "res:". In "res:props/Lamp" the
        // only colon is at 3, below the prefix of 4, so no type is named; in
        // "res:props/Lamp:Light" the one at 14 splits off "Light".
        if (size_t colon = path.rfind(':'); colon != std::string::npos && colon >= prefix) {
            typeName = path.substr(colon + 1);
            path = path.substr(0, colon);
        }
        GameObject* o = nullptr;
        if (path.rfind("res:", 0) == 0) {
            std::string res = path.substr(4);
            std::string bad = Resources::CheckPath(res);
            if (!bad.empty()) {
                error = bad;
                return nullptr;
            }
            // Gives the shared template object itself, not a copy, so its fields are seen by
            // everything that refers to it.
            o = Resources::Load(res);
            if (!o) {
                error = "no template \"" + res + "\"";
                return nullptr;
            }
        } else if (!path.empty() && path[0] == '/') {
            std::string rest = path.substr(1);
            size_t slash = rest.find('/');
            std::string first = rest.substr(0, slash);
            // The first top object with the name decides: if the rest of the path fails under it,
            // a second one of the same name is not tried. For "/Root/Child" the name is "Root" and
            // Walk gets "Child".
            for (GameObject* t : tops)
                if (t->name() == first) {
                    o = slash == std::string::npos ? t : Walk(t, rest.substr(slash + 1));
                    break;
                }
        } else if (!path.empty() && path[0] == '.') {
            // Starts at the object that was being read when the reference was queued, so
            // "../Sibling" goes to its parent and then down.
            o = Walk(r.owner, path);
        } else {
            error = "a reference is \"/Root/Child\", \"./Child\", \"../Sibling\" or "
                    "\"res:path\", not \"" +
                    r.path + "\"";
            return nullptr;
        }
        if (!o) {
            error = "no object at \"" + path + "\"";
            return nullptr;
        }
        switch (r.request.kind) {
        case RefRequest::Kind::GameObject:
        case RefRequest::Kind::Transform:
            if (!typeName.empty())
                error =
                    "a " + std::string(r.request.typeName) + " reference names no component type";
            return o;
        case RefRequest::Kind::Component: {
            const TypeInfo* want = nullptr;
            if (!typeName.empty()) {
                want = TypeInfo::Find(typeName);
                if (!want) {
                    error = "unknown component type \"" + typeName + "\"";
                    return nullptr;
                }
            }
            // The first match in component order is taken. A named type only narrows the choice:
            // the component must also be one the field accepts.
            for (auto& c : o->components())
                if ((!want || c->GetType().Is(*want)) && r.request.accepts(c.get())) return c.get();
            error = "\"" + path + "\" has no " +
                    (typeName.empty() ? std::string(r.request.typeName) : typeName) + " component" +
                    (typeName.empty() ? "" : " that is a " + std::string(r.request.typeName));
            return nullptr;
        }
        }
        return nullptr;
    }

    SceneLoader& loader_;
    std::string file_;
    std::vector<Pending> refs_;
    GameObject* owner_ = nullptr;
};

SceneLoader::SceneLoader(Runtime& runtime, bool inert, std::filesystem::path root)
    : runtime_(runtime), inert_(inert), root_(std::move(root)) {}

// False means that the file could not be read or has no "objects" list. Other problems still give
// true with the objects that could be built, so a caller has to look at errors() as well.
bool SceneLoader::LoadScene(const std::filesystem::path& file, const std::string& displayName) {
    tops_.clear();
    Json j;
    if (!Parse(root_, file, displayName, j, errors_)) return false;
    Context ctx(*this, displayName);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        ctx.Error("a scene is an object with a list \"objects\"");
        return false;
    }
    // Stays open until the return, so building and resolving references both happen within it.
    RuntimeHooks::Batch batch(runtime_);
    {
        PointerSegment objects(ctx, "objects");
        for (size_t i = 0; i < j["objects"].size(); ++i) {
            PointerSegment at(ctx, i);
            // Only objects that were built become tops, so a reference path never starts at a null
            // entry.
            if (GameObject* o = ctx.BuildObject(j["objects"][i], nullptr, inert_, baseDepth_))
                tops_.push_back(o);
        }
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "objects")
            ctx.ErrorAt(it.key(), "unknown key \"" + it.key() + "\" in a scene");
    // Has to follow the loop over all objects: an object may refer to one that comes later in the
    // file.
    ctx.ResolveRefs(tops_);
    return true;
}

GameObject* SceneLoader::LoadTemplate(const std::filesystem::path& file,
                                      const std::string& displayName) {
    tops_.clear();
    Json j;
    if (!Parse(root_, file, displayName, j, errors_)) return nullptr;
    Context ctx(*this, displayName);
    RuntimeHooks::Batch batch(runtime_);
    // Builds inert whatever inert_ says, at the depth where the template is placed.
    GameObject* root = ctx.BuildObject(j, nullptr, true, baseDepth_);
    // The template's root is the only top, so "/Name" references in its file can start only there.
    if (root) tops_.push_back(root);
    ctx.ResolveRefs(tops_);
    return root;
}

// Kept apart from loading, so it sees the final values, after overrides and references. A
// component that an override changed can be listed more than once, each time with that override's
// pointer.
void SceneLoader::Validate() {
    for (auto& [c, file, pointer] : made_)
        for (auto& p : TypeInfo::Validate(*c))
            errors_.push_back({file, pointer, p});
}

// Only joins the parts; a name from outside goes through SceneNameProblem first, as in Install.
std::filesystem::path SceneLoader::ScenePath(const std::filesystem::path& root,
                                             const std::string& name) {
    return root / "scenes" / (name + ".json");
}

std::string SceneLoader::SceneNameProblem(const std::string& name) {
    if (name.empty()) return "a scene name is not empty";
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        return "a scene is named as in the build list, not by a path";
    // Read as unsigned char because a signed char would make UTF-8 bytes such as 0xC3 negative,
    // and so below 0x20.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return "a scene name holds no control characters";
    return "";
}

// Gives the names that could be read, in file order with repeats kept, even when other entries are
// bad. Problems are added to errors, or dropped if it is null.
std::vector<std::string> SceneLoader::ReadBuildList(const std::filesystem::path& root,
                                                    std::vector<DataError>* errors) {
    std::vector<DataError> local;
    Json j;
    std::vector<std::string> list;
    if (Parse(root, root / "build.json", "build.json", j, local)) {
        PointerReadContext ctx;
        if (!j.is_object() || !j.contains("scenes"))
            ctx.Error("expected {\"scenes\": [names...]}");
        else {
            PointerSegment at(ctx, "scenes");
            const Json& scenes = j["scenes"];
            if (!scenes.is_array()) ctx.Error("expected a list of scene names");
            // The array test is repeated in the condition because a string or an object has a size
            // too, and indexing it by number would throw.
            for (size_t i = 0; scenes.is_array() && i < scenes.size(); ++i) {
                PointerSegment entry(ctx, i);
                std::string name;
                if (ReadField(scenes[i], name, ctx)) list.push_back(name);
            }
        }
        for (auto& p : ctx.problems())
            local.push_back({"build.json", p.pointer, p.message});
    }
    if (errors) errors->insert(errors->end(), local.begin(), local.end());
    return list;
}

void SceneLoader::Install(Runtime& runtime, const std::filesystem::path& root) {
    runtime.buildList = ReadBuildList(root);
    // The lambda holds its own copy of root, as it is called after Install has returned. It reads
    // the build list from the runtime on each call, so later changes to the list count.
    runtime.SetSceneBuilder([root](const std::string& name, Runtime& rt) {
        const auto& build = rt.buildList;
        if (std::find(build.begin(), build.end(), name) == build.end() ||
            !SceneNameProblem(name).empty()) {
            Resources::ReportError({"build.json", "", "no scene \"" + name + "\" in the list"});
            return false;
        }
        std::filesystem::path file = ScenePath(root, name);
        std::error_code ec;
        // Tests the entry itself, not where it leads: a broken link goes on to LoadScene and is
        // reported there, while a name with no file gives false without a message.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return false;
        SceneLoader loader(rt, false, root);
        bool ok = loader.LoadScene(file, "scenes/" + name + ".json");
        // Passed on before the loader goes out of scope, and also after a successful load, which
        // may have met problems.
        for (auto& e : loader.errors())
            Resources::ReportError(e);
        return ok;
    });
}

} // namespace engine
