/*
 * Keeps the process-wide table of component types and answers lookups by name. Types enter through
 * Register while static objects are made, and Find and All read the table afterwards. Each
 * TypeInfo links to its base: the lookups climb from the class itself, so a derived row hides a
 * base row of the same name, while ForEachField goes bases first.
 */
#include "engine/core/Reflection.h"

#include "engine/core/Component.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {

namespace {
// Made at first use, because Register is called from static initialisers of other source files,
// whose order is not fixed. The map also gives All its name order.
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
    // emplace keeps the first entry when the name is taken, so both source files are at hand for
    // the message.
    auto [it, added] = types().emplace(info->name, info);
    if (added) return;
    // Runs while static objects are made, before main: nothing can catch an exception here, and
    // carrying on would leave the data's meaning to link order.
    auto shown = [](const std::string& file) { // the build may name sources "../combat/X.cpp"
        // For "../../combat/X.cpp" from goes 0, 3, 6 and "combat/X.cpp" is left.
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
// The size test keeps a member named just "_" from getting an empty key.
std::string FieldKey(const char* member) {
    std::string key = member;
    if (key.size() > 1 && key.back() == '_') key.pop_back();
    return key;
}
} // namespace detail

} // namespace engine
