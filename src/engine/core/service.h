#pragma once

#include "engine/core/error.h"

namespace engine {

/// One of the parts of the running `Runtime`, which the engine's free functions reach through `get`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& get() {
        if (!instance_)
            throw Error("no game is running");
        return static_cast<T&>(*instance_);
    }

protected:
    Service() {
        if (instance_)
            throw Error("a game is already running in this process");
        instance_ = this;
    }
    ~Service() { instance_ = nullptr; }

private:
    static inline Service* instance_ = nullptr;
};

} // namespace engine
