/*
 * Opens fonts on demand, one for each pair of size and weight, and measures text in units of the
 * font's size. Widths are taken at one fixed size and remembered by line, separately for the two
 * weights.
 */
#include "engine/draw/fonts.h"

#include "engine/core/assets.h"

namespace engine {

namespace {
constexpr int measuringSize = 96;
constexpr std::size_t mostWidthsKept = 4096;
} // namespace

Fonts::Fonts() {
    if (TTF_Init() != 0)
        throw Error(std::string("cannot start the text renderer: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // The fonts have to be closed while the library is still running, so this comes before
    // `TTF_Quit`.
    for (const auto& [size, font] : open_)
        TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* Fonts::at(int pixels, bool bold) {
    if (const auto found = open_.find({pixels, bold}); found != open_.end())
        return found->second;
    const std::filesystem::path file = assets::folder() / "fonts" / (bold ? "Play-Bold.ttf" : "Play-Regular.ttf");
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font)
        throw Error("cannot read the font " + file.string());
    // Hinting would fit the glyphs to the pixel grid of each size, and widths measured at one size
    // would then match the others less well.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return open_[{pixels, bold}] = font;
}

float Fonts::width(const std::string& line, bool bold) {
    auto& widths = widths_[bold ? 1 : 0];
    if (const auto found = widths.find(line); found != widths.end())
        return found->second;
    // Counters and clocks make new lines all the time, and none of them is worth keeping for good.
    if (widths.size() >= mostWidthsKept)
        widths.clear();
    int pixels = 0;
    TTF_SizeUTF8(at(measuringSize, bold), line.c_str(), &pixels, nullptr);
    // Dividing by the measuring size makes the width scale with the font: 240 pixels at 96 are
    // kept as 2.5.
    return widths[line] = static_cast<float>(pixels) / measuringSize;
}

float Fonts::lineHeight() {
    // The bold font's height serves for both weights.
    return static_cast<float>(TTF_FontHeight(at(measuringSize, true))) / measuringSize;
}

} // namespace engine
