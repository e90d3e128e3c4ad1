// A one-off repair of the stored progress of an earlier version's player. It runs at most once
// per installation: once it has done its work it writes 1 under its `key`, and it does nothing
// while that key exists (two patches with one key share it: the first to run marks both done).
// A patch that cannot do its work yet (its data is missing) writes nothing, so it runs when it
// can.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

class Patch : public engine::Behaviour {
    SKY_COMPONENT(Patch, engine::Behaviour)

public:
    std::string key; // each kind sets its own default

    virtual void Apply() = 0;

    // The key exists: the patch has run.
    bool done() const;

protected:
    void MarkDone();
};
