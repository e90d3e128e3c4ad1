// Engine core: the JSON side of the reflection table. Each field type has a codec that reads it
// from a scene file's JSON and copies it into a template's copy. Included by the source files that
// hold reflection tables (SKY_REFLECT) and by the loader, not by headers. The codecs see JSON only
// through JsonView, so not even those source files preprocess the JSON library.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/JsonView.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

#include <limits>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// What a reference field asks the loader to find once every object of the file exists.
struct RefRequest {
    enum class Kind { GameObject, Transform, Component };
    Kind kind = Kind::GameObject;
    const char* typeName = "GameObject";     // for error messages
    std::function<bool(Component*)> accepts; // component kinds: is it a T?
    std::function<void(Object*)> assign;     // called with the resolved object or component
};

class PointerSegment;

// Where field values come from while loading; knows the file and JSON pointer for errors.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual void Error(const std::string& message) = 0; // at the current pointer
    // An error one segment below the current pointer.
    void ErrorAt(const std::string& segment, const std::string& message);
    virtual void RequestRef(JsonView value, RefRequest request) = 0;
    // Loads an asset by resource path; null (after an error) when missing or of another kind.
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& path, std::type_index type) = 0;

protected:
    // Only through PointerSegment, so that every segment entered is left again.
    friend class PointerSegment;
    virtual void Push(const std::string& segment) = 0;
    virtual void Pop() = 0;
};

// One segment of the JSON pointer, entered for as long as it lives: errors meanwhile name it,
// and every way out of the scope leaves it, so a forgotten pop can't shift later pointers.
class PointerSegment {
public:
    PointerSegment(ReadContext& ctx, const std::string& segment) : ctx_(ctx) { ctx_.Push(segment); }
    PointerSegment(ReadContext& ctx, size_t index) : PointerSegment(ctx, std::to_string(index)) {}
    ~PointerSegment() { ctx_.Pop(); }
    PointerSegment(const PointerSegment&) = delete;
    PointerSegment& operator=(const PointerSegment&) = delete;

private:
    ReadContext& ctx_;
};

inline void ReadContext::ErrorAt(const std::string& segment, const std::string& message) {
    PointerSegment at(*this, segment);
    Error(message);
}

// A ReadContext that keeps the JSON pointer ("/objects/0/name") and collects the problems it is
// told of; the readers of asset files use it as it is, the scene loader builds on it.
class PointerReadContext : public ReadContext {
public:
    struct Problem {
        std::string pointer; // "" for the whole document
        std::string message;
    };
    void Error(const std::string& message) override { problems_.push_back({Pointer(), message}); }
    // An asset file holds values only; the loader overrides this for scenes and templates.
    void RequestRef(JsonView, RefRequest) override { Error("a reference can't be given here"); }
    std::shared_ptr<Asset> LoadAsset(const std::string& path, std::type_index type) override;
    std::string Pointer() const;
    const std::vector<Problem>& problems() const { return problems_; }

protected:
    void Push(const std::string& segment) override { path_.push_back(segment); }
    void Pop() override { path_.pop_back(); }

private:
    std::vector<std::string> path_;
    std::vector<Problem> problems_;
};

// While copying a template: maps things inside the copied tree to their copies.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* Remap(Object* original) const = 0; // the copy, or the original itself
};

struct FieldCodec {
    virtual ~FieldCodec() = default;
    // Sets the field from j; false, after an error at the context's pointer, when j doesn't fit
    // the field (it then keeps its value, or parts of it for a list or record).
    virtual bool Read(JsonView j, void* field, ReadContext& ctx) const = 0;
    virtual void Copy(const void* src, void* dst, const CopyContext& ctx) const = 0;
    virtual std::string TypeName() const = 0;
};

// ---------------------------------------------------------------------------------------------
// Codecs: how one C++ field type reads from JSON and copies. Each Read checks that the value
// fits the field's type (kind, range, named values) and reports at the context's pointer
// otherwise; nothing a data file holds makes one throw or convert out of range.

template <class T, class Enable = void>
struct Codec; // specialised below; a missing specialisation is a compile error on purpose

template <class T>
const FieldCodec* CodecOf();

// The one way JSON becomes a field's value: T's codec, with its checks.
template <class T>
bool ReadField(JsonView j, T& v, ReadContext& ctx) {
    return Codec<T>::Read(j, v, ctx);
}

namespace detail {
Component* AsComponent(Object* o); // null when o is not a component
bool ReadFloats(JsonView j, float* out, int n, int minCount, ReadContext& ctx, const char* what);
// j as a whole number from lo to hi; false after an error otherwise.
bool ReadWhole(JsonView j, long long lo, long long hi, long long& out, ReadContext& ctx);
bool ReadWholeUnsigned(JsonView j, unsigned long long hi, unsigned long long& out,
                       ReadContext& ctx);
// A float from a JSON number (or "inf"/"-inf"); errors for numbers beyond a float's range.
bool ReadFloat(JsonView j, float& out, ReadContext& ctx);
bool ReadDouble(JsonView j, double& out, ReadContext& ctx);
bool ReadBool(JsonView j, bool& out, ReadContext& ctx);
bool ReadString(JsonView j, std::string& out, ReadContext& ctx);
// A name of `names`, or a number: one of the named values, or with no names any from lo to hi.
bool ReadEnum(JsonView j, const std::vector<std::pair<const char*, int>>& names, long long lo,
              long long hi, long long& out, ReadContext& ctx);
} // namespace detail

template <>
struct Codec<bool> {
    static std::string Name() { return "bool"; }
    static bool Read(JsonView j, bool& v, ReadContext& ctx) { return detail::ReadBool(j, v, ctx); }
    static void Copy(const bool& s, bool& d, const CopyContext&) { d = s; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Name() { return "integer"; }
    static bool Read(JsonView j, T& v, ReadContext& ctx) {
        if constexpr (std::is_unsigned_v<T>) {
            unsigned long long u = 0;
            if (!detail::ReadWholeUnsigned(j, std::numeric_limits<T>::max(), u, ctx)) return false;
            v = static_cast<T>(u);
        } else {
            long long s = 0;
            if (!detail::ReadWhole(j, std::numeric_limits<T>::lowest(),
                                   std::numeric_limits<T>::max(), s, ctx))
                return false;
            v = static_cast<T>(s);
        }
        return true;
    }
    static void Copy(const T& s, T& d, const CopyContext&) { d = s; }
};

template <>
struct Codec<float> {
    static std::string Name() { return "number"; }
    static bool Read(JsonView j, float& v, ReadContext& ctx) {
        return detail::ReadFloat(j, v, ctx);
    }
    static void Copy(const float& s, float& d, const CopyContext&) { d = s; }
};

template <>
struct Codec<double> {
    static std::string Name() { return "number"; }
    static bool Read(JsonView j, double& v, ReadContext& ctx) {
        return detail::ReadDouble(j, v, ctx);
    }
    static void Copy(const double& s, double& d, const CopyContext&) { d = s; }
};

// An enum with named values (EnumNames) takes a name or the number of a named value; one
// without names takes any number its underlying type holds.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Name() { return "enum"; }
    static bool Read(JsonView j, E& v, ReadContext& ctx) {
        using U = std::underlying_type_t<E>;
        static_assert(sizeof(U) < sizeof(long long) || std::is_signed_v<U>);
        long long n = 0;
        if (!detail::ReadEnum(j, EnumNames<E>::Get(), std::numeric_limits<U>::lowest(),
                              std::numeric_limits<U>::max(), n, ctx))
            return false;
        v = static_cast<E>(static_cast<U>(n));
        return true;
    }
    static void Copy(const E& s, E& d, const CopyContext&) { d = s; }
};

template <>
struct Codec<std::string> {
    static std::string Name() { return "string"; }
    static bool Read(JsonView j, std::string& v, ReadContext& ctx) {
        return detail::ReadString(j, v, ctx);
    }
    static void Copy(const std::string& s, std::string& d, const CopyContext&) { d = s; }
};

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static std::string Name() { return "vector" + std::to_string(N); }
    static bool Read(JsonView j, V& v, ReadContext& ctx) {
        float f[4] = {v[0], N > 1 ? v[1] : 0, N > 2 ? v[2] : 0, N > 3 ? v[3] : 0};
        if (!detail::ReadFloats(j, f, N, N, ctx, "vector")) return false;
        for (int i = 0; i < N; ++i)
            v[i] = f[i];
        return true;
    }
    static void Copy(const V& s, V& d, const CopyContext&) { d = s; }
};

// [r, g, b(, a)] with every component in 0..1, or "#rrggbb(aa)".
template <>
struct Codec<Color> {
    static std::string Name() { return "colour"; }
    static bool Read(JsonView j, Color& v, ReadContext& ctx);
    static void Copy(const Color& s, Color& d, const CopyContext&) { d = s; }
};

template <>
struct Codec<Quat> {
    static std::string Name() { return "rotation"; }
    static bool Read(JsonView j, Quat& v, ReadContext& ctx); // Euler degrees [x, y, z]
    static void Copy(const Quat& s, Quat& d, const CopyContext&) { d = s; }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string Name() { return "list of " + Codec<T>::Name(); }
    static bool Read(JsonView j, std::vector<T>& v, ReadContext& ctx) {
        if (!j.IsArray()) {
            ctx.Error("expected a list");
            return false;
        }
        v.clear();
        v.resize(j.Size());
        bool ok = true;
        for (size_t i = 0; i < j.Size(); ++i) {
            PointerSegment at(ctx, i);
            ok = ReadElement(j[i], v, i, ctx) && ok;
        }
        return ok;
    }
    static void Copy(const std::vector<T>& s, std::vector<T>& d, const CopyContext& ctx) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i)
            CopyElement(s, d, i, ctx);
    }

private:
    // vector<bool> hands out proxies, not references.
    static bool ReadElement(JsonView j, std::vector<T>& v, size_t i, ReadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            bool ok = Codec<bool>::Read(j, b, ctx);
            v[i] = b;
            return ok;
        } else {
            return Codec<T>::Read(j, v[i], ctx);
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
    static bool Read(JsonView j, Ref<T>& v, ReadContext& ctx) {
        v.reset();
        if (j.IsNull()) return true;
        if (!j.IsString()) {
            ctx.Error("expected a reference (a path string) or null");
            return false;
        }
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
        return true; // resolved, and reported when it names nothing, once the file is built
    }
    static void Copy(const Ref<T>& s, Ref<T>& d, const CopyContext& ctx) {
        Object* o = s.object();
        d = Ref<T>::FromObject(o ? ctx.Remap(o) : nullptr);
    }
};

template <class A>
struct Codec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static std::string Name() { return "asset"; }
    static bool Read(JsonView j, std::shared_ptr<A>& v, ReadContext& ctx) {
        if (j.IsNull()) {
            v.reset();
            return true;
        }
        if (!j.IsString()) {
            ctx.Error("expected a resource path");
            return false;
        }
        v = std::dynamic_pointer_cast<A>(ctx.LoadAsset(j.String(), typeid(A)));
        return v != nullptr;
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
    static bool Read(JsonView j, S& v, ReadContext& ctx) {
        if (!j.IsObject()) {
            ctx.Error("expected an object");
            return false;
        }
        bool ok = true;
        for (const JsonView::Member& m : j.Members()) {
            const FieldInfo* f = nullptr;
            for (auto& fi : Fields())
                if (fi.name == m.key) f = &fi;
            PointerSegment at(ctx, m.key);
            if (!f) {
                ctx.Error("unknown field \"" + m.key + "\"");
                ok = false;
            } else {
                ok = f->codec->Read(m.value, f->access(&v), ctx) && ok;
            }
        }
        return ok;
    }
    static void Copy(const S& s, S& d, const CopyContext& ctx) {
        for (auto& f : Fields())
            f.codec->Copy(f.access(const_cast<S*>(&s)), f.access(&d), ctx);
    }
};

namespace detail {
template <class T>
struct CodecAdapter final : FieldCodec {
    bool Read(JsonView j, void* field, ReadContext& ctx) const override {
        return Codec<T>::Read(j, *static_cast<T*>(field), ctx);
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
