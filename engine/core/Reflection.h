// Engine core: the reflection table of components. Every field that is scene data is declared once,
// next to its class, so the loader can set it from JSON (the key is the field's own name) and a
// copy of a template can copy it, remapping references that point inside the copied tree.
// Defaults come from the class itself; the loader only overrides what the data says.
//
//   class MachineGun : public Weapon {
//       SKY_COMPONENT(MachineGun, Weapon)
//       float heatRate = 1;
//       Ref<Transform> point;
//   };
//   // MachineGun.cpp
//   #include "engine/core/FieldCodecs.h" // the JSON side: only source files include it
//   SKY_REFLECT(MachineGun) {
//       SKY_FIELD(heatRate);
//       SKY_FIELD(point).Required("the gun needs its muzzle");
//       r.Method("Fire", &MachineGun::Fire); // callable by name (delayed calls)
//   }
//
// SKY_FIELD names the member once: its JSON key is the member's name, without the trailing
// underscore of a private member (SKY_FIELD(sharedMesh_) reads "sharedMesh"). Required marks a
// field the data must give (a reference that resolves, an asset, a non-empty list or string);
// the data checker reports "<field>: <why>" when it is missing. Checks across fields go in a
// Validator.
//
// Plain serialisable records used as fields (an interval, a damage table) declare
//   static void Reflect(engine::StructReflector<Interval>& r) { SKY_FIELD(min); SKY_FIELD(max); }
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;
struct Asset;
class TypeInfo;
struct FieldCodec; // engine/core/FieldCodecs.h: how a field reads from JSON and copies

struct FieldInfo {
    std::string name;
    const FieldCodec* codec = nullptr;
    std::function<void*(void*)> access; // owner (Component* or struct*) -> field address
    // Set by Required: why the data must give this field; empty when it may stay unset.
    std::string required;
    // Appends a problem per unset part of a required field (the field, or an element of a list).
    void (*checkRequired)(const void* field, const FieldInfo& info,
                          std::vector<std::string>& problems) = nullptr;
};

namespace detail {
template <class T>
struct Requirable : std::false_type {};
template <class T>
struct Requirable<Ref<T>> : std::true_type {};
template <class T>
struct Requirable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct Requirable<std::vector<T>> : std::true_type {};
template <>
struct Requirable<std::string> : std::true_type {};

// The JSON key of a member named in SKY_FIELD: its name without a private member's trailing "_".
std::string FieldKey(const char* member);
} // namespace detail

// One row of a reflection table, as Field returns it, for the row's properties.
template <class T>
class FieldRow {
public:
    explicit FieldRow(FieldInfo& info) : info_(info) {}
    // The data must give this field; the data checker reports "<field>: <why>" otherwise.
    FieldRow& Required(const char* why) {
        static_assert(detail::Requirable<T>::value,
                      "only references, assets, lists and strings can be required");
        info_.required = why;
        return *this;
    }

private:
    FieldInfo& info_;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component*)> call;
};

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    Component* (*create)() = nullptr; // null for abstract kinds
    std::vector<FieldInfo> fields;    // this class's own, in declaration order
    std::vector<MethodInfo> methods;
    // Data checks beyond field types (an empty list picked by random index, a zero health):
    // appends one message per problem. Run by the data checker on every loaded component.
    std::function<void(const Component&, std::vector<std::string>&)> validate;

    bool Is(const TypeInfo& other) const;
    const FieldInfo* FindField(const std::string& field) const; // own or inherited
    const MethodInfo* FindMethod(const std::string& method) const;
    // Fields of the bases first, then this class's.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;

    // Every problem the validators of c's class and its bases find (the class's own first).
    static std::vector<std::string> Validate(const Component& c);

    static const TypeInfo* Find(const std::string& name);
    static std::vector<const TypeInfo*> All();
    // Two classes under one name would make data files ambiguous: the second registration ends
    // the program at start-up with a message naming both source files.
    static void Register(TypeInfo* info);
    std::string file; // the source file that registered it (SKY_REFLECT's)
};

template <class C>
class Reflector {
public:
    using Class = C;
    explicit Reflector(TypeInfo& info) : info_(info) {}

    // Old form, r.Field("heat", &MachineGun::heat): the key is written apart from the member and
    // can drift from it. New rows use SKY_FIELD(heat).
    template <class T, class B>
    FieldRow<T> Field(const std::string& name, T B::*member);

    template <class B>
    void Method(const char* name, void (B::*method)()) {
        static_assert(std::is_base_of_v<B, C>);
        info_.methods.push_back(
            {name, [method](Component* c) { (static_cast<C*>(c)->*method)(); }});
    }

    // A base kind that is never placed on an object by itself, though C++ could make one.
    void Abstract() { info_.create = nullptr; }

    // A check of loaded data for this class: fn(const C&, std::vector<std::string>& problems).
    template <class F>
    void Validator(F fn) {
        info_.validate = [fn](const Component& c, std::vector<std::string>& problems) {
            fn(static_cast<const C&>(c), problems);
        };
    }

private:
    TypeInfo& info_;
};

template <class S>
class StructReflector {
public:
    using Class = S;
    // Old form, as Reflector::Field; new rows use SKY_FIELD(member).
    template <class T>
    FieldRow<T> Field(const std::string& name, T S::*member);
    std::vector<FieldInfo> fields;
};

// Optional names for enum values in data ("Aircraft" as well as 3).
template <class E>
struct EnumNames {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> none;
        return none;
    }
};

} // namespace engine

// In the class body. Leaves the access at public.
#define SKY_COMPONENT(Type, Base)                                                                  \
public:                                                                                            \
    using Super = Base;                                                                            \
    static const ::engine::TypeInfo& StaticType();                                                 \
    const ::engine::TypeInfo& GetType() const override {                                           \
        return StaticType();                                                                       \
    }                                                                                              \
    static void ReflectFields(::engine::Reflector<Type>& r);                                       \
                                                                                                   \
public:

// In the class's source file, followed by the body of the field table. The source file includes
// engine/core/FieldCodecs.h, which defines what the table's rows expand to.
#define SKY_REFLECT(Type)                                                                          \
    const ::engine::TypeInfo& Type::StaticType() {                                                 \
        static const ::engine::TypeInfo& info =                                                    \
            ::engine::detail::RegisterType<Type>(#Type, __FILE__);                                 \
        return info;                                                                               \
    }                                                                                              \
    namespace {                                                                                    \
    [[maybe_unused]] const ::engine::TypeInfo& sky_registered_##Type = Type::StaticType();         \
    }                                                                                              \
    void Type::ReflectFields([[maybe_unused]] ::engine::Reflector<Type>& r)

// One row of the table in SKY_REFLECT (or a record's Reflect): the member named once, its key
// derived from it. Returns the row, for .Required("why").
#define SKY_FIELD(member)                                                                          \
    r.Field(::engine::detail::FieldKey(#member),                                                   \
            &std::remove_reference_t<decltype(r)>::Class::member)
