#pragma once

#include "race/level/level_zones.h"
#include "scenes/kit/layout.h"

/// The pieces of the level screens. Each is drawn the same way upright and on its side, at the places given here.
namespace scenes::level_screens {

struct Places {
    level_zones::Zones zones;
    /// Scales the texts: the landscape screens are smaller.
    float textScale;
    /// The heading of the start and pause screens, and that of the end screens.
    engine::Rect banner, endBanner;
    engine::Rect tip, keyHint;
    /// The results panel reaches round the advert offer. The reward, or the fuel, goes under it.
    engine::Rect results, reward;
    engine::Rect prizes;
};

constexpr Places portrait{
    .zones = level_zones::race,
    .textScale = 1,
    .banner = {0, 0.19f, 1, 0.085f},
    .endBanner = {0, 0.05f, 1, 0.095f},
    .tip = {0.03f, 0.115f, 0.94f, 0.18f},
    .keyHint = {0.08f, 0.612f, 0.84f, 0.035f},
    .results = {0.01f, 0.165f, 0.98f, 0.18f},
    .reward = {0.01f, 0.352f, 0.98f, 0.092f},
    .prizes = {0.12f, 0.64f, 0.76f, 0.1f},
};

constexpr Places landscape{
    .zones = level_zones::shooter,
    .textScale = 0.72f,
    .banner = {0, 0.28f, 1, 0.14f},
    .endBanner = {0, 0.01f, 1, 0.13f},
    .tip = {0.26f, 0.24f, 0.48f, 0.21f},
    .keyHint = {0.25f, 0.64f, 0.5f, 0.06f},
    .results = {0.285f, 0.15f, 0.43f, 0.197f},
    .reward = {0.285f, 0.352f, 0.43f, 0.103f},
    .prizes = {0.33f, 0.69f, 0.34f, 0.15f},
};

/// A group that starts hidden.
Layout addHidden(const Layout& parent, std::string_view name);
/// A steel band across the screen, edged with hazard strips.
void addBand(const Layout& screen, engine::Rect area);
/// The same with a heading on it.
void addBanner(const Layout& screen, engine::Rect area, Words heading, engine::Color color);

} // namespace scenes::level_screens
