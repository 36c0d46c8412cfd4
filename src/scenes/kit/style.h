#pragma once

#include "engine/core/color.h"

namespace scenes {

namespace palette {
constexpr engine::Color text = engine::Color::hex(0xf2efe6);
constexpr engine::Color dim = engine::Color::hex(0x84888d);
/// For text and icons on yellow.
constexpr engine::Color ink = engine::Color::hex(0x17191c);
constexpr engine::Color hazard = engine::Color::hex(0xf0b429);
constexpr engine::Color good = engine::Color::hex(0x7fd13b);
constexpr engine::Color bad = engine::Color::hex(0xe5483c);
constexpr engine::Color battery = engine::Color::hex(0x58b6e8);
constexpr engine::Color steel = engine::Color::hex(0x40454b);
constexpr engine::Color darkSteel = engine::Color::hex(0x191b1e);
/// Laid over whatever a panel interrupts.
constexpr engine::Color veil = engine::Color::hex(0x08090a, 0.6f);
} // namespace palette

/// The layers of the draw order. An object's order is added to its parent's.
namespace order {
constexpr int ground = 0;
constexpr int decals = 100;
constexpr int wrecks = 200;
constexpr int pickUps = 200;
constexpr int props = 300;
constexpr int actors = 400;
constexpr int shots = 500;
constexpr int effects = 600;
constexpr int markers = 700;
constexpr int hud = 1000;
constexpr int levelScreens = 2000;
constexpr int fades = 3000;
} // namespace order

} // namespace scenes
