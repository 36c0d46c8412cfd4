#pragma once

#include "engine/core/service.h"

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string>

namespace engine {

/// The game's one typeface, at whatever sizes are asked for. Measures are in multiples of the font's size.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// The same at every size on the screen, so a text breaks in the same places in every window.
    float width(const std::string& line, bool bold);
    float lineHeight();
    TTF_Font* at(int pixels, bool bold);

private:
    std::map<std::pair<int, bool>, TTF_Font*> open_;
    /// Laying out text measures the same lines again and again, and shaping them is not cheap.
    /// Regular, then bold.
    std::array<std::map<std::string, float, std::less<>>, 2> widths_;
};

} // namespace engine
