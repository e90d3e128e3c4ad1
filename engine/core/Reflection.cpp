#include "engine/core/Reflection.h"

#include "engine/core/Component.h"
#include "engine/core/FieldCodecs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {

namespace {
std::map<std::string, TypeInfo*>& types() {
    static std::map<std::string, TypeInfo*> t;
    return t;
}
} // namespace

bool TypeInfo::Is(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->ForEachField(fn);
    for (auto& f : fields)
        fn(f);
}

std::vector<std::string> TypeInfo::Validate(const Component& c) {
    std::vector<std::string> problems;
    for (const TypeInfo* t = &c.GetType(); t; t = t->base) {
        for (auto& f : t->fields)
            if (!f.required.empty() && f.checkRequired)
                f.checkRequired(f.access(const_cast<Component*>(&c)), f, problems);
        if (t->validate) t->validate(c, problems);
    }
    return problems;
}

const TypeInfo* TypeInfo::Find(const std::string& name) {
    auto it = types().find(name);
    return it == types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, t] : types())
        out.push_back(t);
    return out;
}

void TypeInfo::Register(TypeInfo* info) {
    auto [it, added] = types().emplace(info->name, info);
    if (added) return;
    // Runs while static objects are made, before main: nothing can catch an exception here, and
    // carrying on would leave the data's meaning to link order.
    auto shown = [](const std::string& file) { // the build may name sources "../combat/X.cpp"
        size_t from = 0;
        while (file.compare(from, 3, "../") == 0)
            from += 3;
        return file.substr(from);
    };
    std::fprintf(stderr, "two component types are registered as \"%s\": in %s and in %s\n",
                 info->name.c_str(), shown(it->second->file).c_str(), shown(info->file).c_str());
    std::abort();
}

namespace detail {
std::string FieldKey(const char* member) {
    std::string key = member;
    if (key.size() > 1 && key.back() == '_') key.pop_back();
    return key;
}

Component* AsComponent(Object* o) {
    return dynamic_cast<Component*>(o);
}

bool ReadFloats(const Json& j, float* out, int n, int minCount, ReadContext& ctx,
                const char* what) {
    static const char* names[] = {"x", "y", "z", "w"};
    if (j.is_array()) {
        if (static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > n) {
            ctx.Error(std::string("expected a ") + what + " of " + std::to_string(n) + " numbers");
            return false;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                ctx.Error(std::string("expected numbers in the ") + what);
                return false;
            }
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            int index = -1;
            for (int i = 0; i < n; ++i)
                if (it.key() == names[i]) index = i;
            if (index < 0 || !it.value().is_number()) {
                ctx.Error(std::string("unexpected member \"") + it.key() + "\" in a " + what);
                return false;
            }
            out[index] = it.value().get<float>();
        }
        return true;
    }
    ctx.Error(std::string("expected a ") + what + " (a list of numbers)");
    return false;
}
} // namespace detail

void Codec<Color>::Read(const Json& j, Color& v, ReadContext& ctx) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = hex(s[i + 1]), lo = i + 2 < s.size() ? hex(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) return ctx.Error("bad hex digit in colour " + s);
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        v = {c[0], c[1], c[2], c[3]};
        return;
    }
    float c[4] = {v.r, v.g, v.b, 1.0f};
    if (detail::ReadFloats(j, c, 4, 3, ctx, "colour")) v = {c[0], c[1], c[2], c[3]};
}

void Codec<Quat>::Read(const Json& j, Quat& v, ReadContext& ctx) {
    float e[3] = {0, 0, 0};
    if (detail::ReadFloats(j, e, 3, 3, ctx, "rotation (Euler degrees)"))
        v = math::Euler(Vec3(e[0], e[1], e[2]));
}

} // namespace engine
