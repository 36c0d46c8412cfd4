#pragma once

#include "engine/core/component.h"

namespace engine {

/// What bodies and colliders share: the simulation hears of it when they change, and catches up when next used.
class PhysicsPart : public Component {
protected:
    void changed();
    void onWake() override;

private:
    friend class Object;
    friend class Simulation;

    virtual void catchUp() = 0;
    /// The next move is a jump.
    virtual void forgetPath() {}

    bool queued_ = false;
};

} // namespace engine
