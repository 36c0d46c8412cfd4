#pragma once

#include "engine/window/window.h"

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
    std::optional<Runtime> runtime_;
    std::optional<Window> window_;
};

} // namespace engine
