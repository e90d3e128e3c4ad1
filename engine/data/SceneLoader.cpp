#include "engine/data/SceneLoader.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/RuntimeHooks.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string EscapePointer(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Line and column of a byte offset, for parse errors.
std::string Where(const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

} // namespace

// The state of one file's load: the pointer being read, and the references to resolve.
class SceneLoader::Context final : public ReadContext {
public:
    Context(SceneLoader& loader, std::string file) : loader_(loader), file_(std::move(file)) {}

    void Error(const std::string& message) override {
        loader_.errors_.push_back({file_, Pointer(), message});
    }
    void ErrorAt(const std::string& pointer, const std::string& message) {
        loader_.errors_.push_back({file_, pointer, message});
    }
    void Push(const std::string& segment) override { path_.push_back(segment); }
    void Pop() override { path_.pop_back(); }
    std::string Pointer() const {
        std::string p;
        for (auto& s : path_)
            p += "/" + EscapePointer(s);
        return p;
    }

    void RequestRef(const Json& value, RefRequest request) override {
        if (!value.is_string()) return Error("expected a reference (a path string) or null");
        refs_.push_back({owner_, value.get<std::string>(), std::move(request), Pointer()});
    }

    std::shared_ptr<Asset> LoadAsset(const std::string& path, std::type_index type) override {
        std::string bad = Resources::CheckPath(path);
        if (!bad.empty()) {
            Error(bad);
            return nullptr;
        }
        size_t before = Resources::errors().size();
        auto asset = Resources::LoadAsset(path, type);
        if (!asset) {
            if (Resources::errors().size() > before)
                Error(Resources::errors().back().Format());
            else
                Error("no asset \"" + path + "\" of the expected kind");
        }
        return asset;
    }

    void SetOwner(GameObject* owner) { owner_ = owner; }

    // Resolves every queued reference now that all objects of the file exist.
    void ResolveRefs(const std::vector<GameObject*>& tops) {
        for (auto& r : refs_) {
            std::string error;
            Object* target = Resolve(r, tops, error);
            if (!error.empty())
                ErrorAt(r.pointer, error);
            else
                r.request.assign(target);
        }
        refs_.clear();
    }

private:
    struct Pending {
        GameObject* owner;
        std::string path;
        RefRequest request;
        std::string pointer;
    };

    static GameObject* Walk(GameObject* from, const std::string& rest) {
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

    Object* Resolve(const Pending& r, const std::vector<GameObject*>& tops, std::string& error) {
        std::string path = r.path;
        std::string typeName;
        const size_t prefix = path.rfind("res:", 0) == 0 ? 4 : 0;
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
            o = Resources::Load(res);
            if (!o) {
                error = "no template \"" + res + "\"";
                return nullptr;
            }
        } else if (!path.empty() && path[0] == '/') {
            std::string rest = path.substr(1);
            size_t slash = rest.find('/');
            std::string first = rest.substr(0, slash);
            for (GameObject* t : tops)
                if (t->name() == first) {
                    o = slash == std::string::npos ? t : Walk(t, rest.substr(slash + 1));
                    break;
                }
        } else if (!path.empty() && path[0] == '.') {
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
    std::vector<std::string> path_;
    std::vector<Pending> refs_;
    GameObject* owner_ = nullptr;

    friend class SceneLoader;

public:
    // --- building -------------------------------------------------------------------------------

    void ReadPose(const Json& j, GameObject& o) {
        Transform& t = o.transform();
        if (j.contains("position")) {
            Vec3 p = t.localPosition();
            Push("position");
            Codec<Vec3>::Read(j["position"], p, *this);
            Pop();
            t.setLocalPosition(p);
        }
        if (j.contains("rotation")) {
            Quat q = t.localRotation();
            Push("rotation");
            Codec<Quat>::Read(j["rotation"], q, *this);
            Pop();
            t.setLocalRotation(q);
        }
        if (j.contains("scale")) {
            Vec3 s = t.localScale();
            Push("scale");
            Codec<Vec3>::Read(j["scale"], s, *this);
            Pop();
            t.setLocalScale(s);
        }
    }

    void ReadObjectFlags(const Json& j, GameObject& o) {
        if (j.contains("name")) {
            if (j["name"].is_string())
                o.setName(j["name"].get<std::string>());
            else {
                Push("name");
                Error("expected a string");
                Pop();
            }
        }
        if (j.contains("tag")) {
            if (j["tag"].is_string())
                o.setTag(j["tag"].get<std::string>());
            else {
                Push("tag");
                Error("expected a string");
                Pop();
            }
        }
        if (j.contains("layer")) {
            Push("layer");
            int layer = o.layer();
            Codec<int>::Read(j["layer"], layer, *this);
            if (layer < 0 || layer > 31)
                Error("a layer is 0 to 31");
            else
                o.setLayer(layer);
            Pop();
        }
        if (j.contains("active")) {
            Push("active");
            bool active = o.activeSelf();
            Codec<bool>::Read(j["active"], active, *this);
            Pop();
            o.SetActive(active);
        }
    }

    void ReadFields(const Json& fields, Component& c, bool skipType) {
        const TypeInfo& type = c.GetType();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (skipType && it.key() == "type") continue;
            Push(it.key());
            const FieldInfo* f = type.FindField(it.key());
            if (!f)
                Error("\"" + type.name + "\" has no field \"" + it.key() + "\"");
            else
                f->codec->Read(it.value(), f->access(&c), *this);
            Pop();
        }
    }

    void ReadComponents(const Json& list, GameObject& o) {
        if (!list.is_array()) return Error("expected a list of components");
        for (size_t i = 0; i < list.size(); ++i) {
            Push(std::to_string(i));
            const Json& cj = list[i];
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                Error("a component is an object with a \"type\"");
                Pop();
                continue;
            }
            std::string typeName = cj["type"].get<std::string>();
            const TypeInfo* type = TypeInfo::Find(typeName);
            if (!type) {
                Push("type");
                Error("unknown component type \"" + typeName + "\"");
                Pop();
                Pop();
                continue;
            }
            if (!type->create) {
                Push("type");
                Error("\"" + typeName + "\" is abstract and can't be placed on an object");
                Pop();
                Pop();
                continue;
            }
            Component* c = o.AddComponent(*type);
            loader_.made_.push_back({c, file_, Pointer()});
            ReadFields(cj, *c, true);
            Pop();
        }
    }

    void ApplyOverrides(const Json& list, GameObject& root) {
        if (!list.is_array()) return Error("expected a list of overrides");
        for (size_t i = 0; i < list.size(); ++i) {
            Push(std::to_string(i));
            const Json& oj = list[i];
            if (!oj.is_object()) {
                Error("an override is an object");
                Pop();
                continue;
            }
            // Keys with a default must still be of their type when given: a wrong one is an
            // error, never an exception or a number cast past its range.
            auto text = [&](const char* key, std::string& out) {
                if (!oj.contains(key)) return true;
                if (oj[key].is_string()) {
                    out = oj[key].get<std::string>();
                    return true;
                }
                Push(key);
                Error("expected a string");
                Pop();
                return false;
            };
            std::string path;
            if (!text("path", path)) {
                Pop();
                continue;
            }
            GameObject* target = path.empty() ? &root : Walk(&root, path);
            if (!target) {
                Push("path");
                Error("no object \"" + path + "\" in the template");
                Pop();
                Pop();
                continue;
            }
            SetOwner(target);
            ReadObjectFlags(oj, *target);
            ReadPose(oj, *target);
            if (oj.contains("type") || oj.contains("fields")) {
                std::string typeName;
                int index = 0;
                if (oj.contains("index")) {
                    const Json& ij = oj["index"];
                    if (ij.is_number_unsigned() && ij.get<uint64_t>() <= INT_MAX) {
                        index = static_cast<int>(ij.get<uint64_t>());
                    } else {
                        Push("index");
                        Error("expected a component index: 0, 1, 2 ...");
                        Pop();
                        Pop();
                        continue;
                    }
                }
                if (!text("type", typeName)) {
                    Pop();
                    continue;
                }
                const TypeInfo* type = TypeInfo::Find(typeName);
                Component* c = nullptr;
                if (type) {
                    int seen = 0;
                    for (auto& comp : target->components())
                        if (comp->GetType().Is(*type) && seen++ == index) {
                            c = comp.get();
                            break;
                        }
                }
                if (!c) {
                    Push("type");
                    Error("\"" + (path.empty() ? root.name() : path) + "\" has no component \"" +
                          typeName + "\"" + (index ? " at index " + std::to_string(index) : ""));
                    Pop();
                } else if (oj.contains("fields")) {
                    // Checked again where the override changed it: the template's own file
                    // saw its values before the override.
                    loader_.made_.push_back({c, file_, Pointer()});
                    Push("fields");
                    if (!oj["fields"].is_object())
                        Error("expected an object of fields");
                    else
                        ReadFields(oj["fields"], *c, false);
                    Pop();
                }
            }
            for (auto it = oj.begin(); it != oj.end(); ++it) {
                static const char* known[] = {"path",     "type",     "index", "fields",
                                              "name",     "tag",      "layer", "active",
                                              "position", "rotation", "scale"};
                bool ok = false;
                for (auto* k : known)
                    ok = ok || it.key() == k;
                if (!ok) {
                    Push(it.key());
                    Error("unknown override key \"" + it.key() + "\"");
                    Pop();
                }
            }
            Pop();
        }
    }

    GameObject* BuildObject(const Json& j, GameObject* parent, bool inert, int depth) {
        if (!j.is_object()) {
            Error("an object is a JSON object");
            return nullptr;
        }
        if (depth > 64) {
            Error("objects nested too deeply (a template that includes itself?)");
            return nullptr;
        }
        GameObject* o = nullptr;
        if (j.contains("template")) {
            Push("template");
            if (!j["template"].is_string()) {
                Error("expected a resource path");
                Pop();
                return nullptr;
            }
            std::string path = j["template"].get<std::string>();
            std::string bad = Resources::CheckPath(path);
            GameObject* tmpl = bad.empty() ? Resources::Load(path) : nullptr;
            if (!bad.empty())
                Error(bad);
            else if (!tmpl)
                Error("no template \"" + path + "\"");
            Pop();
            if (!tmpl) return nullptr;
            o = loader_.runtime_.Instantiate(*tmpl, {}, {},
                                             parent ? &parent->transform() : nullptr);
            o->setName(tmpl->name());
            // Instantiate places the copy in world space; an instance keeps the template's pose
            // relative to its new parent.
            o->transform().setLocalPosition(tmpl->transform().localPosition());
            o->transform().setLocalRotation(tmpl->transform().localRotation());
            o->transform().setLocalScale(tmpl->transform().localScale());
            if (!parent && inert) loader_.runtime_.MoveRoot(o, loader_.runtime_.templateStore());
            // The copy's components were read in the template's own file: validate them there.
        } else {
            // (A name that is no string is reported by ReadObjectFlags.)
            std::string name = j.contains("name") && j["name"].is_string()
                                   ? j["name"].get<std::string>()
                                   : std::string("GameObject");
            if (!parent && inert)
                o = loader_.runtime_.CreateTemplateObject(name);
            else {
                o = loader_.runtime_.CreateObject(name);
                if (parent) o->transform().SetParent(&parent->transform(), false);
            }
        }
        SetOwner(o);
        ReadObjectFlags(j, *o);
        ReadPose(j, *o);
        if (j.contains("overrides")) {
            Push("overrides");
            ApplyOverrides(j["overrides"], *o);
            Pop();
            SetOwner(o);
        }
        if (j.contains("components")) {
            Push("components");
            ReadComponents(j["components"], *o);
            Pop();
        }
        if (j.contains("children")) {
            Push("children");
            if (!j["children"].is_array())
                Error("expected a list of objects");
            else
                for (size_t i = 0; i < j["children"].size(); ++i) {
                    Push(std::to_string(i));
                    BuildObject(j["children"][i], o, inert, depth + 1);
                    Pop();
                }
            Pop();
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            static const char* known[] = {"name",     "tag",      "layer",    "active",
                                          "position", "rotation", "scale",    "components",
                                          "children", "template", "overrides"};
            bool ok = false;
            for (auto* k : known)
                ok = ok || it.key() == k;
            if (!ok) {
                Push(it.key());
                Error("unknown key \"" + it.key() + "\" in an object");
                Pop();
            }
        }
        return o;
    }
};

SceneLoader::SceneLoader(Runtime& runtime, bool inert) : runtime_(runtime), inert_(inert) {}

namespace {
bool Parse(const std::filesystem::path& file, const std::string& display, Json& out,
           std::vector<DataError>& errors) {
    std::string text;
    if (!ReadFile(file, text)) {
        errors.push_back({display, "", "can't read " + file.string()});
        return false;
    }
    try {
        out = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        std::string msg = e.what();
        if (size_t p = msg.find("parse error"); p != std::string::npos) msg = msg.substr(p);
        errors.push_back({display, "", "invalid JSON at " + Where(text, e.byte) + ": " + msg});
        return false;
    } catch (const Json::exception& e) {
        // A number beyond the range of a double fails the parse as out_of_range.
        std::string msg = e.what();
        if (size_t p = msg.find("] "); p != std::string::npos) msg = msg.substr(p + 2);
        errors.push_back({display, "", "invalid JSON: " + msg});
        return false;
    }
    return true;
}
} // namespace

bool SceneLoader::LoadScene(const std::filesystem::path& file, const std::string& displayName) {
    tops_.clear();
    Json j;
    if (!Parse(file, displayName, j, errors_)) return false;
    Context ctx(*this, displayName);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        ctx.Error("a scene is an object with a list \"objects\"");
        return false;
    }
    RuntimeHooks::Batch batch(runtime_);
    ctx.Push("objects");
    for (size_t i = 0; i < j["objects"].size(); ++i) {
        ctx.Push(std::to_string(i));
        if (GameObject* o = ctx.BuildObject(j["objects"][i], nullptr, inert_, 0))
            tops_.push_back(o);
        ctx.Pop();
    }
    ctx.Pop();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "objects") {
            ctx.Push(it.key());
            ctx.Error("unknown key \"" + it.key() + "\" in a scene");
            ctx.Pop();
        }
    ctx.ResolveRefs(tops_);
    return true;
}

GameObject* SceneLoader::LoadTemplate(const std::filesystem::path& file,
                                      const std::string& displayName) {
    tops_.clear();
    Json j;
    if (!Parse(file, displayName, j, errors_)) return nullptr;
    Context ctx(*this, displayName);
    RuntimeHooks::Batch batch(runtime_);
    GameObject* root = ctx.BuildObject(j, nullptr, true, 0);
    if (root) tops_.push_back(root);
    ctx.ResolveRefs(tops_);
    return root;
}

void SceneLoader::Validate() {
    for (auto& [c, file, pointer] : made_)
        for (auto& p : TypeInfo::Validate(*c))
            errors_.push_back({file, pointer, p});
}

std::filesystem::path SceneLoader::ScenePath(const std::filesystem::path& root,
                                             const std::string& name) {
    return root / "scenes" / (name + ".json");
}

std::string SceneLoader::SceneNameProblem(const std::string& name) {
    if (name.empty()) return "a scene name is not empty";
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        return "a scene is named as in the build list, not by a path";
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return "a scene name holds no control characters";
    return "";
}

std::vector<std::string> SceneLoader::ReadBuildList(const std::filesystem::path& root,
                                                    std::vector<DataError>* errors) {
    std::vector<std::string> list;
    std::vector<DataError> local;
    Json j;
    if (!Parse(root / "build.json", "build.json", j, local)) {
        if (errors) errors->insert(errors->end(), local.begin(), local.end());
        return list;
    }
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        if (errors) errors->push_back({"build.json", "", "expected {\"scenes\": [names...]}"});
        return list;
    }
    for (size_t i = 0; i < j["scenes"].size(); ++i) {
        if (j["scenes"][i].is_string())
            list.push_back(j["scenes"][i].get<std::string>());
        else if (errors)
            errors->push_back({"build.json", "/scenes/" + std::to_string(i), "expected a name"});
    }
    return list;
}

void SceneLoader::Install(Runtime& runtime, const std::filesystem::path& root) {
    runtime.buildList = ReadBuildList(root);
    runtime.SetSceneBuilder([root](const std::string& name, Runtime& rt) {
        const auto& build = rt.buildList;
        if (std::find(build.begin(), build.end(), name) == build.end() ||
            !SceneNameProblem(name).empty()) {
            Resources::ReportError({"build.json", "", "no scene \"" + name + "\" in the list"});
            return false;
        }
        std::filesystem::path file = ScenePath(root, name);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return false;
        SceneLoader loader(rt, false);
        bool ok = loader.LoadScene(file, "scenes/" + name + ".json");
        for (auto& e : loader.errors())
            Resources::ReportError(e);
        return ok;
    });
}

} // namespace engine
