// A mission's objective: decides victory or defeat by raising onCompleted or onFailed. The
// mission scenario listens to both before its first frame and takes only the first end; an
// objective may raise again (a pooled target destroyed in a later life), which is ignored.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class Mission : public engine::Behaviour {
    SKY_COMPONENT(Mission, engine::Behaviour)

public:
    engine::Event<Mission&> onCompleted;
    engine::Event<Mission&> onFailed;

    virtual void Complete();
    virtual void Fail();
};
