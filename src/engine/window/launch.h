#pragma once

#include "engine/window/window.h"

#include <memory>

namespace engine {

/// A game and its window, got ready side by side, as each takes a while. Throws `Error` when either fails.
class Launch {
public:
    Launch(Game game, const WindowOptions& options);

    Runtime& runtime() { return *runtime_; }
    Window& window() { return *window_; }

private:
    void open(Game game, const WindowOptions& options);

    PictureLoader loader_;
    // Made on two threads at once, and both there once the constructor returns.
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Window> window_;
};

} // namespace engine
