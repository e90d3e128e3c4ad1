/*
 * Forwards each query to the viewed JSON value, which it neither copies nor owns. Callers test the
 * kind first, then read with the matching getter.
 */
#include "engine/core/JsonView.h"

#include <nlohmann/json.hpp>

namespace engine {

bool JsonView::IsNull() const {
    return value_->is_null();
}
bool JsonView::IsBool() const {
    return value_->is_boolean();
}
bool JsonView::IsNumber() const {
    return value_->is_number();
}
// Also true for unsigned values, so IsUnsigned has to be asked to tell the two apart.
bool JsonView::IsInteger() const {
    return value_->is_number_integer();
}
bool JsonView::IsUnsigned() const {
    return value_->is_number_unsigned();
}
bool JsonView::IsString() const {
    return value_->is_string();
}
bool JsonView::IsArray() const {
    return value_->is_array();
}
bool JsonView::IsObject() const {
    return value_->is_object();
}

bool JsonView::Bool() const {
    return value_->get<bool>();
}
// Converts rather than checks the number's kind: 2.7 would read as 2.
long long JsonView::Int() const {
    return value_->get<long long>();
}
unsigned long long JsonView::Unsigned() const {
    return value_->get<unsigned long long>();
}
double JsonView::Double() const {
    return value_->get<double>();
}
// A reference into the document, not a copy; another kind of value throws.
const std::string& JsonView::String() const {
    return value_->get_ref<const std::string&>();
}

size_t JsonView::Size() const {
    return value_->size();
}
JsonView JsonView::operator[](size_t index) const {
    return JsonView((*value_)[index]);
}
bool JsonView::Contains(const std::string& key) const {
    return value_->is_object() && value_->contains(key);
}
// at() throws on a missing key, whereas the const operator[] of the library requires the key to
// exist.
JsonView JsonView::operator[](const std::string& key) const {
    return JsonView(value_->at(key));
}

// Anything but an object gives an empty list. The entries refer to keys and values in the document
// and must not outlive it.
std::vector<JsonMember> JsonView::Members() const {
    std::vector<JsonMember> out;
    if (!value_->is_object()) return out;
    out.reserve(value_->size());
    for (auto it = value_->begin(); it != value_->end(); ++it)
        out.push_back({it.key(), JsonView(it.value())});
    return out;
}

std::string JsonView::Dump() const {
    return value_->dump();
}

} // namespace engine
