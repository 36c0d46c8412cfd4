#pragma once

#include "engine/core/geometry.h"
#include "engine/render/sdl.h"
#include "support/program.h"

/// An X server in memory, on a display number of its own, for programs that open real windows.
class VirtualDisplay {
public:
    /// As "800x600".
    explicit VirtualDisplay(const std::string& size);

    /// A shell command that runs on this display.
    std::string on(const std::string& command) const;
    /// As in ":3", without the colon.
    const std::string& number() const { return number_; }
    /// Runs xdotool with these words, and gives what it printed.
    std::string xdotool(const std::string& words) const;
    /// The first window shown with this title, by its id; waits for it.
    std::string window(const std::string& title) const;
    /// A click in the middle of a touch zone of the game's picture, which fills a window of that size.
    void tap(const std::string& window, engine::Vec2 windowSize, engine::Rect zone) const;
    /// What a window shows now, four bytes a pixel in the order red, green, blue, alpha; null if it cannot be read.
    engine::Owned<SDL_Surface> pixels(const std::string& window) const;

private:
    Process server_;
    std::string number_;
};
