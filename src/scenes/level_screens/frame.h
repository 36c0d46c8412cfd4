#pragma once

#include "race/level/level_zones.h"
#include "scenes/kit/layout.h"

/// The pieces of the level screens. Each is drawn the same way upright and on its side, at the places given here.
namespace scenes::level_screens {

struct Places {
    level_zones::Zones zones;
    /// The size of the start button's word, and how dark the scene is behind it.
    float startSize, startVeil;
    /// The heading of the start and pause screens, and that of the end screens.
    engine::Rect banner, endBanner;
    engine::Rect tip, keyHint;
    /// The results panel reaches round the advert offer. The reward, or the fuel, goes under it.
    engine::Rect results, gains, reward;
    /// The offer's icon and title are on its button. What it pays is listed under them, or under the button.
    engine::Rect offerIcon, offerTitle, offerPrizes;
    engine::Rect prizes;
    /// Under the buttons of the end screens, where there is room for one.
    engine::Rect crest{};
    /// The least width of the caption's tag under a pause button. Portrait has room for the whole word.
    float pauseTag = 0;
};

constexpr Places portrait{
    .zones = level_zones::race,
    .startSize = 54,
    .startVeil = 0.4f,
    .banner = {0, 0.19f, 1, 0.085f},
    .endBanner = {0, 0.05f, 1, 0.095f},
    .tip = {0.03f, 0.115f, 0.94f, 0.18f},
    .keyHint = {0.08f, 0.612f, 0.84f, 0.035f},
    .results = {0.01f, 0.165f, 0.98f, 0.18f},
    .gains = {0.05f, 0.22f, 0.46f, 0.105f},
    .reward = {0.01f, 0.352f, 0.98f, 0.092f},
    .offerIcon = {0.56f, 0.264f, 0.08f, 0.044f},
    .offerTitle = {0.564f, 0.23f, 0.352f, 0.034f},
    .offerPrizes = {0.652f, 0.264f, 0.276f, 0.045f},
    .prizes = {0.12f, 0.64f, 0.76f, 0.1f},
    .crest = {0.05f, 0.645f, 0.9f, 0.32f},
    .pauseTag = 0.3f,
};

constexpr Places landscape{
    .zones = level_zones::shooter,
    .startSize = 40,
    .startVeil = 0.56f,
    .banner = {0, 0.28f, 1, 0.14f},
    .endBanner = {0, 0.01f, 1, 0.13f},
    .tip = {0.29f, 0.2f, 0.42f, 0.24f},
    .keyHint = {0.29f, 0.66f, 0.42f, 0.11f},
    .results = {0.275f, 0.148f, 0.45f, 0.31f},
    .gains = {0.3f, 0.22f, 0.22f, 0.21f},
    .reward = {0.275f, 0.662f, 0.45f, 0.105f},
    .offerIcon = {0.542f, 0.235f, 0.042f, 0.07f},
    .offerTitle = {0.587f, 0.232f, 0.1f, 0.076f},
    .offerPrizes = {0.532f, 0.33f, 0.166f, 0.1f},
    .prizes = {0.31f, 0.765f, 0.38f, 0.088f},
};

/// A group that starts hidden.
Layout addHidden(const Layout& parent, std::string_view name);
/// A steel band across the screen, edged with hazard strips.
void addBand(const Layout& screen, engine::Rect area);
/// The same with a heading on it.
void addBanner(const Layout& screen, engine::Rect area, Words heading, engine::Color color);

} // namespace scenes::level_screens
