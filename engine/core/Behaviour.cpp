/*
 * Passes enable changes and delayed calls on to the current runtime through RuntimeHooks; only the
 * enabled flag is kept here.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeHooks.h"

namespace engine {

SKY_REFLECT(Behaviour) {
    r.Abstract();
    SKY_FIELD(enabled_);
}

void Behaviour::setEnabled(bool value) {
    // Setting the same value again stops here, so the runtime hears only of real changes.
    if (enabled_ == value) return;
    enabled_ = value;
    // Before it has an object, or once removed, only the flag changes.
    if (gameObject_ && !removed()) RuntimeHooks::BehaviourEnabledChanged(Runtime::Current(), *this);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    RuntimeHooks::Schedule(Runtime::Current(), *this, method, delay);
}
void Behaviour::CancelInvoke(const std::string& method) {
    RuntimeHooks::CancelScheduled(Runtime::Current(), *this, &method);
}
void Behaviour::CancelInvoke() {
    RuntimeHooks::CancelScheduled(Runtime::Current(), *this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return RuntimeHooks::IsScheduled(Runtime::Current(), *this, method);
}

} // namespace engine
