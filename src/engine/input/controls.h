#pragma once

#include "engine/input/input.h"

#include <optional>
#include <string>

namespace engine {

/// The player's hands, as a window or a driver reports them. The game sees each call in its next frame.
/// Positions here are fractions of the screen from its **top-left** corner.
class Controls {
public:
    /// The finger that the mouse is.
    static constexpr int mouse = -1;

    virtual ~Controls() = default;

    virtual void fingerDown(int id, Vec2 position) = 0;
    virtual void fingerMove(int id, Vec2 position) = 0;
    virtual void fingerUp(int id) = 0;
    /// Lifts a finger without pressing the button under it.
    virtual void fingerCancel(int id) = 0;
    virtual bool fingerIsDown(int id) const = 0;
    virtual void setKey(Key key, bool down) = 0;
    /// Cancels every finger and lets go of every key.
    virtual void liftAll() = 0;
};

/// By scancode name: "W", "1", "Space", "Escape".
std::optional<Key> keyNamed(const std::string& name);

} // namespace engine
