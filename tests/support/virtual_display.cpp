/*
 * Runs an X server as a child process and works it through command-line tools, each started with
 * DISPLAY set to the server's number. That number is the first line the server prints, so the
 * constructor waits for it. Window pictures arrive as xwd dumps, which `fromDump` checks against
 * their own header and turns into RGBA surfaces.
 */
#include "support/virtual_display.h"

#include "engine/render/bitmap.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstring>

using engine::Owned;

namespace {

/// The header of a window dump, in 32-bit words of the most significant byte first.
enum Field : std::size_t {
    // The values index the header's words, not its bytes: the width, word 4, starts at byte 16.
    headerSize = 0,
    width = 4,
    height = 5,
    byteOrder = 7,
    bitsPerPixel = 11,
    bytesPerLine = 12,
    redMask = 14,
    greenMask = 15,
    blueMask = 16,
    colours = 19,
    fields = 25,
};
constexpr std::size_t bytesOfAColour = 12;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Without the unsigned cast a byte of 0x80 or more could be sign-extended over the bytes
    // already read.
    for (std::size_t n = 0; n < 4; ++n)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + n]);
    return value;
}

Uint8 channel(std::uint32_t pixel, std::uint32_t mask) {
    // Shifts the mask's lowest bit down to bit 0: pixel 0x123456 with mask 0xff00 gives 0x34. An
    // empty mask is answered first, as its shift would be 32, which is undefined for a 32-bit
    // value.
    return mask == 0 ? 0 : static_cast<Uint8>((pixel & mask) >> std::countr_zero(mask));
}

/// xwd's picture of a true-colour window.
Owned<SDL_Surface> fromDump(const std::string& dump) {
    if (dump.size() < fields * 4)
        return nullptr;
    std::array<std::uint32_t, fields> header{};
    for (std::size_t n = 0; n < fields; ++n)
        header[n] = bigEndian(dump, 4 * n);
    const std::size_t bytesPerPixel = header[bitsPerPixel] / 8;
    // The pixels come after the header and the colour table. A header of 107 bytes with 256
    // colours puts them at 107 + 3072 = 3179.
    const std::size_t start = header[headerSize] + header[colours] * bytesOfAColour;
    // A dump cut short is turned away before any pixel is read. Rows are counted by their stated
    // length, which may include padding.
    if (bytesPerPixel < 3 || bytesPerPixel > 4 || dump.size() < start + header[bytesPerLine] * header[height])
        return nullptr;

    Owned<SDL_Surface> picture =
        engine::bitmap::blank(static_cast<int>(header[width]), static_cast<int>(header[height]));
    for (int y = 0; y < picture->h; ++y) {
        auto* row = static_cast<Uint8*>(picture->pixels) + std::ptrdiff_t{y} * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(y) * header[bytesPerLine] +
                                   static_cast<std::size_t>(x) * bytesPerPixel;
            std::uint32_t pixel = 0;
            for (std::size_t n = 0; n < bytesPerPixel; ++n) {
                // Order 0 stores the least significant byte first, so the bytes are taken
                // backwards: 56 34 12 00 becomes 0x00123456.
                const std::size_t byte = header[byteOrder] == 0 ? bytesPerPixel - 1 - n : n;
                pixel = pixel << 8 | static_cast<std::uint8_t>(dump[at + byte]);
            }
            Uint8* target = row + 4 * x;
            target[0] = channel(pixel, header[redMask]);
            target[1] = channel(pixel, header[greenMask]);
            target[2] = channel(pixel, header[blueMask]);
            target[3] = 255;
        }
    }
    return picture;
}

} // namespace

VirtualDisplay::VirtualDisplay(const std::string& size)
    : server_("Xvfb -displayfd 1 -screen 0 " + size + "x24 -nolisten tcp 2>/dev/null"),
      number_(std::to_string(std::stoi(server_.readLine()))) {}

std::string VirtualDisplay::on(const std::string& command) const {
    return "env DISPLAY=:" + number_ + ' ' + command;
}

std::string VirtualDisplay::xdotool(const std::string& words) const {
    return Process(on("xdotool " + words)).readAll();
}

std::string VirtualDisplay::window(const std::string& title) const {
    // Parsing stops after the first number, which drops the newline and any further ids. If
    // nothing was printed, stol throws.
    return std::to_string(std::stol(xdotool("search --sync --onlyvisible --name " + title)));
}

void VirtualDisplay::tap(const std::string& window, engine::Vec2 windowSize, engine::Rect zone) const {
    // The zone is in fractions of the window: a centre of (0.5, 0.25) in 800 by 600 is the pixel
    // (400, 150).
    const engine::Vec2 at = zone.centre() * windowSize;
    xdotool(fmt::format("mousemove --window {} {} {} sleep 0.1 click 1", window, engine::roundToInt(at.x),
                        engine::roundToInt(at.y)));
}

Owned<SDL_Surface> VirtualDisplay::pixels(const std::string& window) const {
    return fromDump(Process(on("xwd -silent -id " + window + " 2>/dev/null")).readAll());
}
