#include "engine/core/Behaviour.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

namespace engine {

SKY_REFLECT(Behaviour) {
    r.Abstract();
    SKY_FIELD(enabled_);
}

void Behaviour::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_ && !removed()) Runtime::Current().OnBehaviourEnabledChanged(*this);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    Runtime::Current().Schedule(*this, method, delay);
}
void Behaviour::CancelInvoke(const std::string& method) {
    Runtime::Current().CancelScheduled(*this, &method);
}
void Behaviour::CancelInvoke() {
    Runtime::Current().CancelScheduled(*this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return Runtime::Current().IsScheduled(*this, method);
}

} // namespace engine
