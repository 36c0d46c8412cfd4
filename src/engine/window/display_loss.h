#pragma once

#include "engine/runtime.h"

#include <functional>

namespace engine {

/// While it lives, a display that goes away (the desktop session ends, the X server dies) ends the game at once with
/// `save` done, and tells the terminal why and how far the save got. Xlib's own way out is `exit`, whose destructors of
/// statics may wait for threads that are still running, and so keep the game hanging with its save locked.
class DisplayLoss {
public:
    /// What `save` throws is why it could not be made.
    explicit DisplayLoss(std::function<LastSave()> save);
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;
};

} // namespace engine
