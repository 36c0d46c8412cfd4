#pragma once

#include "engine/render/sdl.h"

#include <iosfwd>

/// How close a window's picture is to the driver's shot of the same moment, laid in the middle of the window on
/// black as the game letterboxes it.
struct Likeness {
    /// Of each channel, from 0 to 255, over every pixel.
    double meanDifference = 255;
    /// Of the brightness of small squares, from -1 to 1: low for a picture of other shapes, 0 for a flat one.
    double correlation = 0;

    /// Near enough for pictures drawn by two renderers, but not for a window that shows a blank or flat picture.
    bool alike() const;
};

/// Pictures four bytes a pixel in the order red, green, blue, alpha; a window of another size is nothing like.
Likeness likeness(const SDL_Surface& window, const SDL_Surface& shot);

std::ostream& operator<<(std::ostream& out, const Likeness& likeness);
