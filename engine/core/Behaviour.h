// Engine core: behaviours, the components with a lifecycle. A behaviour is "running" while its
// enabled flag is set, its object is active in hierarchy and it has not been removed; the runtime
// calls its lifecycle in the order documented in Runtime.h.
#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {

class Collider;

class Behaviour : public Component {
    SKY_COMPONENT(Behaviour, Component)

public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Enabled, on an object active in hierarchy, not removed.
    bool isActiveAndEnabled() const { return running_; }
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }

    // Lifecycle, in the runtime's order (see Runtime.h for the frame).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // A collider of this object began to overlap another one (trigger or solid alike).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    // Called for behaviours on a camera's object around that camera's rendering.
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

    // Delayed calls by the name of an operation registered with the reflection table
    // (r.Method("Finish", &Scenario::Finish)); delay in scaled seconds.
    void Invoke(const std::string& method, float delay);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

private:
    friend class Runtime;
    bool enabled_ = true;
    bool running_ = false;
    bool awoken_ = false;
    bool started_ = false;
    uint64_t enabledPhase_ = 0; // phase in which it last became running
    uint64_t creationSeq_ = 0;
};

} // namespace engine
