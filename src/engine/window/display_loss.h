#pragma once

#include <functional>

namespace engine {

/// While it lives, a display that goes away (the desktop session ends, the X server dies) ends the game at once with
/// `save` done, and tells the terminal why. Xlib's own way out is `exit`, whose destructors of statics may wait for
/// threads that are still running, and so keep the game hanging with its save locked.
class DisplayLoss {
public:
    explicit DisplayLoss(std::function<void()> save);
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;
};

} // namespace engine
