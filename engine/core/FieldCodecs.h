// Engine core: the JSON side of the reflection table. Each field type has a codec that reads it
// from a scene file's JSON and copies it into a template's copy. Included by the source files that
// hold reflection tables (SKY_REFLECT) and by the loader, never by headers, so that a class's
// header does not pull in the JSON library.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <typeindex>

namespace engine {

using Json = nlohmann::json;

// What a reference field asks the loader to find once every object of the file exists.
struct RefRequest {
    enum class Kind { GameObject, Transform, Component };
    Kind kind = Kind::GameObject;
    const char* typeName = "GameObject";     // for error messages
    std::function<bool(Component*)> accepts; // component kinds: is it a T?
    std::function<void(Object*)> assign;     // called with the resolved object or component
};

// Where field values come from while loading; knows the file and JSON pointer for errors.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual void Error(const std::string& message) = 0; // at the current pointer
    virtual void Push(const std::string& segment) = 0;
    virtual void Pop() = 0;
    virtual void RequestRef(const Json& value, RefRequest request) = 0;
    // Loads an asset by resource path; null (after an error) when missing or of another kind.
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& path, std::type_index type) = 0;
};

// While copying a template: maps things inside the copied tree to their copies.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* Remap(Object* original) const = 0; // the copy, or the original itself
};

struct FieldCodec {
    virtual ~FieldCodec() = default;
    virtual void Read(const Json& j, void* field, ReadContext& ctx) const = 0;
    virtual void Copy(const void* src, void* dst, const CopyContext& ctx) const = 0;
    virtual std::string TypeName() const = 0;
};

// ---------------------------------------------------------------------------------------------
// Codecs: how one C++ field type reads from JSON and copies.

template <class T, class Enable = void>
struct Codec; // specialised below; a missing specialisation is a compile error on purpose

template <class T>
const FieldCodec* CodecOf();

template <>
struct Codec<bool> {
    static std::string Name() { return "bool"; }
    static void Read(const Json& j, bool& v, ReadContext& ctx) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number_integer())
            v = j.get<long long>() != 0;
        else
            ctx.Error("expected true or false");
    }
    static void Copy(const bool& s, bool& d, const CopyContext&) { d = s; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Name() { return "integer"; }
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (!j.is_number()) return ctx.Error("expected an integer");
        double d = j.get<double>();
        if (d != std::floor(d)) return ctx.Error("expected an integer, got " + j.dump());
        if (d < static_cast<double>(std::numeric_limits<T>::lowest()) ||
            d > static_cast<double>(std::numeric_limits<T>::max()))
            return ctx.Error("integer out of range: " + j.dump());
        v = static_cast<T>(j.is_number_integer() ? j.get<long long>() : static_cast<long long>(d));
    }
    static void Copy(const T& s, T& d, const CopyContext&) { d = s; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string Name() { return "number"; }
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (j.is_number())
            v = j.get<T>();
        else if (j.is_string() && j.get<std::string>() == "inf")
            v = std::numeric_limits<T>::infinity();
        else if (j.is_string() && j.get<std::string>() == "-inf")
            v = -std::numeric_limits<T>::infinity();
        else
            ctx.Error("expected a number");
    }
    static void Copy(const T& s, T& d, const CopyContext&) { d = s; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Name() { return "enum"; }
    static void Read(const Json& j, E& v, ReadContext& ctx) {
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<int>());
            return;
        }
        if (j.is_string()) {
            for (auto& [name, value] : EnumNames<E>::Get())
                if (j.get<std::string>() == name) {
                    v = static_cast<E>(value);
                    return;
                }
            return ctx.Error("unknown value " + j.dump());
        }
        ctx.Error("expected an enum value (integer or name)");
    }
    static void Copy(const E& s, E& d, const CopyContext&) { d = s; }
};

template <>
struct Codec<std::string> {
    static std::string Name() { return "string"; }
    static void Read(const Json& j, std::string& v, ReadContext& ctx) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            ctx.Error("expected a string");
    }
    static void Copy(const std::string& s, std::string& d, const CopyContext&) { d = s; }
};

namespace detail {
Component* AsComponent(Object* o); // null when o is not a component
bool ReadFloats(const Json& j, float* out, int n, int minCount, ReadContext& ctx, const char* what);
} // namespace detail

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static std::string Name() { return "vector" + std::to_string(N); }
    static void Read(const Json& j, V& v, ReadContext& ctx) {
        float f[4] = {v[0], N > 1 ? v[1] : 0, N > 2 ? v[2] : 0, N > 3 ? v[3] : 0};
        if (detail::ReadFloats(j, f, N, N, ctx, "vector"))
            for (int i = 0; i < N; ++i)
                v[i] = f[i];
    }
    static void Copy(const V& s, V& d, const CopyContext&) { d = s; }
};

template <>
struct Codec<Color> {
    static std::string Name() { return "colour"; }
    static void Read(const Json& j, Color& v, ReadContext& ctx);
    static void Copy(const Color& s, Color& d, const CopyContext&) { d = s; }
};

template <>
struct Codec<Quat> {
    static std::string Name() { return "rotation"; }
    static void Read(const Json& j, Quat& v, ReadContext& ctx); // Euler degrees [x, y, z]
    static void Copy(const Quat& s, Quat& d, const CopyContext&) { d = s; }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string Name() { return "list of " + Codec<T>::Name(); }
    static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
        if (!j.is_array()) return ctx.Error("expected a list");
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.Push(std::to_string(i));
            ReadElement(j[i], v, i, ctx);
            ctx.Pop();
        }
    }
    static void Copy(const std::vector<T>& s, std::vector<T>& d, const CopyContext& ctx) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i)
            CopyElement(s, d, i, ctx);
    }

private:
    // vector<bool> hands out proxies, not references.
    static void ReadElement(const Json& j, std::vector<T>& v, size_t i, ReadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            Codec<bool>::Read(j, b, ctx);
            v[i] = b;
        } else {
            Codec<T>::Read(j, v[i], ctx);
        }
    }
    static void CopyElement(const std::vector<T>& s, std::vector<T>& d, size_t i,
                            const CopyContext& ctx) {
        if constexpr (std::is_same_v<T, bool>)
            d[i] = s[i];
        else
            Codec<T>::Copy(s[i], d[i], ctx);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static std::string Name() { return std::string("reference"); }
    static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        v.reset();
        if (j.is_null()) return;
        RefRequest req;
        Ref<T>* field = &v;
        if constexpr (std::is_same_v<T, GameObject>) {
            req.kind = RefRequest::Kind::GameObject;
        } else if constexpr (std::is_same_v<T, Transform>) {
            req.kind = RefRequest::Kind::Transform;
            req.typeName = "Transform";
        } else {
            req.kind = RefRequest::Kind::Component;
            req.typeName = T::StaticType().name.c_str();
            req.accepts = [](Component* c) { return ComponentCast<T>(c) != nullptr; };
        }
        req.assign = [field](Object* o) {
            if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
                *field = Ref<T>::FromObject(o);
            } else {
                *field = Ref<T>(ComponentCast<T>(detail::AsComponent(o)));
            }
        };
        ctx.RequestRef(j, std::move(req));
    }
    static void Copy(const Ref<T>& s, Ref<T>& d, const CopyContext& ctx) {
        Object* o = s.object();
        d = Ref<T>::FromObject(o ? ctx.Remap(o) : nullptr);
    }
};

template <class A>
struct Codec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static std::string Name() { return "asset"; }
    static void Read(const Json& j, std::shared_ptr<A>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string()) return ctx.Error("expected a resource path");
        v = std::dynamic_pointer_cast<A>(ctx.LoadAsset(j.get<std::string>(), typeid(A)));
    }
    // Assets are shared between a template and its copies, never duplicated.
    static void Copy(const std::shared_ptr<A>& s, std::shared_ptr<A>& d, const CopyContext&) {
        d = s;
    }
};

// Records with their own reflection table: read as JSON objects, copied field by field.
template <class S>
struct Codec<S, std::void_t<decltype(S::Reflect(std::declval<StructReflector<S>&>()))>> {
    static const std::vector<FieldInfo>& Fields() {
        static const std::vector<FieldInfo> fields = [] {
            StructReflector<S> r;
            S::Reflect(r);
            return r.fields;
        }();
        return fields;
    }
    static std::string Name() { return "record"; }
    static void Read(const Json& j, S& v, ReadContext& ctx) {
        if (!j.is_object()) return ctx.Error("expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* f = nullptr;
            for (auto& fi : Fields())
                if (fi.name == it.key()) f = &fi;
            ctx.Push(it.key());
            if (!f)
                ctx.Error("unknown field \"" + it.key() + "\"");
            else
                f->codec->Read(it.value(), f->access(&v), ctx);
            ctx.Pop();
        }
    }
    static void Copy(const S& s, S& d, const CopyContext& ctx) {
        for (auto& f : Fields())
            f.codec->Copy(f.access(const_cast<S*>(&s)), f.access(&d), ctx);
    }
};

namespace detail {
template <class T>
struct CodecAdapter final : FieldCodec {
    void Read(const Json& j, void* field, ReadContext& ctx) const override {
        Codec<T>::Read(j, *static_cast<T*>(field), ctx);
    }
    void Copy(const void* src, void* dst, const CopyContext& ctx) const override {
        Codec<T>::Copy(*static_cast<const T*>(src), *static_cast<T*>(dst), ctx);
    }
    std::string TypeName() const override { return Codec<T>::Name(); }
};
} // namespace detail

template <class T>
const FieldCodec* CodecOf() {
    static const detail::CodecAdapter<T> codec;
    return &codec;
}

namespace detail {
// Whether one value of a required field is given, and what an unset list element lacks.
template <class T>
struct IsGiven;
template <class T>
struct IsGiven<Ref<T>> {
    static bool Check(const Ref<T>& v) { return v.get() != nullptr; }
    static std::string Missing() {
        if constexpr (std::is_same_v<T, GameObject>)
            return "refers to no object";
        else if constexpr (std::is_same_v<T, Transform>)
            return "refers to no node";
        else
            return "refers to no " + T::StaticType().name;
    }
};
template <class A>
struct IsGiven<std::shared_ptr<A>> {
    static bool Check(const std::shared_ptr<A>& v) { return v != nullptr; }
    static std::string Missing() { return "names no asset"; }
};
template <class T>
struct IsGiven<std::vector<T>> {
    static bool Check(const std::vector<T>& v) { return !v.empty(); }
};
template <>
struct IsGiven<std::string> {
    static bool Check(const std::string& v) { return !v.empty(); }
};

template <class T>
void CheckRequired(const void* field, const FieldInfo& info, std::vector<std::string>& problems) {
    const T& v = *static_cast<const T*>(field);
    if (!IsGiven<T>::Check(v)) {
        problems.push_back(info.name + ": " + info.required);
        return;
    }
    if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
        using E = typename T::value_type;
        if constexpr (requires(const E& e) { IsGiven<E>::Missing(); })
            for (size_t i = 0; i < v.size(); ++i)
                if (!IsGiven<E>::Check(v[i]))
                    problems.push_back(info.name + "/" + std::to_string(i) + ": " +
                                       IsGiven<E>::Missing());
    }
}

template <class T>
FieldInfo MakeField(const std::string& name, std::function<void*(void*)> access) {
    FieldInfo f;
    f.name = name;
    f.codec = CodecOf<T>();
    f.access = std::move(access);
    if constexpr (Requirable<T>::value) f.checkRequired = &CheckRequired<T>;
    return f;
}
} // namespace detail

template <class C>
template <class T, class B>
FieldRow<T> Reflector<C>::Field(const std::string& name, T B::*member) {
    static_assert(std::is_base_of_v<B, C>, "field of another class");
    info_.fields.push_back(detail::MakeField<T>(name, [member](void* owner) -> void* {
        C* c = static_cast<C*>(static_cast<Component*>(owner));
        return &(c->*member);
    }));
    return FieldRow<T>(info_.fields.back());
}

template <class S>
template <class T>
FieldRow<T> StructReflector<S>::Field(const std::string& name, T S::*member) {
    fields.push_back(detail::MakeField<T>(
        name, [member](void* owner) -> void* { return &(static_cast<S*>(owner)->*member); }));
    return FieldRow<T>(fields.back());
}

namespace detail {
template <class T>
const TypeInfo& RegisterType(const char* name, const char* file) {
    auto* info = new TypeInfo; // lives for the process, like the class itself
    info->name = name;
    info->file = file;
    if constexpr (!std::is_void_v<typename T::Super>) info->base = &T::Super::StaticType();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info->create = []() -> Component* { return new T(); };
    Reflector<T> r(*info);
    T::ReflectFields(r);
    TypeInfo::Register(info);
    return *info;
}
} // namespace detail

} // namespace engine
