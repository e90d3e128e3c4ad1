// Engine core: a read-only view of one parsed JSON value, as the field codecs see it. The codecs
// read JSON only through it, so the source files with reflection tables (which instantiate the
// codecs) never preprocess the JSON library; the loader, which parses files, views what it parsed.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

struct JsonMember;

class JsonView {
public:
    // Implicit, so that what the loader parsed passes straight to a codec. The value must outlive
    // the view.
    JsonView(const nlohmann::json& value) : value_(&value) {} // NOLINT(google-explicit-constructor)

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;  // a whole number as written (1, -3), signed or unsigned
    bool IsUnsigned() const; // a whole number above any signed type's range of its kind: 1, not -1
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each only for a value of its kind.
    bool Bool() const;
    long long Int() const;               // IsInteger and not IsUnsigned
    unsigned long long Unsigned() const; // IsUnsigned
    double Double() const;               // any number
    const std::string& String() const;

    // An array's elements or an object's members.
    size_t Size() const;
    JsonView operator[](size_t index) const; // an array's element, index < Size()
    bool Contains(const std::string& key) const;
    JsonView operator[](const std::string& key) const; // an object's member; Contains(key)

    using Member = JsonMember;
    std::vector<JsonMember> Members() const; // an object's, in the file's order

    std::string Dump() const; // as JSON text, for messages
    const nlohmann::json& json() const { return *value_; }

private:
    const nlohmann::json* value_;
};

// One member of an object: its key and its value, both owned by the parsed document.
struct JsonMember {
    const std::string& key;
    JsonView value;
};

} // namespace engine
