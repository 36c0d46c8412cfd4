/*
 * Describes what lies beside and on each kind of road, and the colours of its dust and tyre
 * tracks. roadScenery() matches the level's road name to one of the functions below and calls that
 * one. The small helpers turn a picture name into a PropKind with a distance from the centre line,
 * a range of scales, a drawing order and a tint. They load each picture as they go, so the roads
 * that are not chosen load nothing.
 */
#include "scenes/race/road_scenery.h"

#include "profile/levels/level_info.h"
#include "scenes/kit/style.h"

using namespace engine;

namespace scenes {
namespace {

// Loading here, while the scene is being built, spares the race a pause when a prop first appears.
Picture picture(const std::string& name) {
    Picture found("race/roadside/" + name);
    preloadPictures(found.name());
    return found;
}

/// Low enough for a car to drive over.
PropKind low(const char* name, Spread out, Spread scale = {0.6f, 0.9f}, Color tint = {}) {
    return {picture(name), out, scale, order::props, tint};
}

/// Cars pass under it.
PropKind tall(const char* name, Spread out, Spread scale = {0.75f, 1.1f}, Color tint = {}) {
    // Drawn above order::actors + 20, where the player's car is.
    return {picture(name), out, scale, order::actors + 60, tint};
}

// Stands closer to the middle than the other tall props, at 1.42 against 1.9 or more, so it hangs
// over the road and cars pass beneath.
PropKind lamp() {
    PropKind kind = tall("lamp", {1.42f}, {0.9f});
    kind.leftOnly = true;
    return kind;
}

PropKind mark(const char* name, float strength = 1, Spread out = {0, 1.1f}, Spread scale = {0.7f, 1.15f}) {
    // Lies 50 below order::decals, so the finish line is painted over it. White leaves the
    // picture's own colours alone, and strength is just its opacity.
    return {picture(name), out, scale, order::decals - 50, colors::white.withAlpha(strength)};
}

/// Lies right across the road.
PropKind across(const char* name, float scale) {
    // Strength is spelled out at its default of 1 only to reach the arguments after it: the centre
    // line as the place, and one scale instead of a range.
    return mark(name, 1, {0}, {scale});
}

/// Off the road, where it cannot be taken for traffic.
PropKind hulk(float out, Color tint = {}) {
    // hulk(1.95f) lies between 1.95 and 2.03 from the centre line.
    return low("hulk", {out, out + 0.08f}, {0.8f, 0.9f}, tint);
}

// The low opacity lets the road show through the tracks; the roads with loose ground or snow bring
// their own colours.
constexpr Color rubber = Color::hex(0x000000, 0.14f);
constexpr Color roadDust = Color::hex(0xb8b4aa, 0.2f);
constexpr Color sandstone = Color::hex(0xf0cf9c);
constexpr Color dry = Color::hex(0xffd9a0);

// Like its siblings, fills RoadScenery by position: verge, surface, dust, tracks. The last two are
// both colours, so swapping them would still compile.
RoadScenery greenRoad() {
    return {{tall("tree", {1.95f, 2.15f}), tall("tree", {2, 2.2f}, {0.8f, 1.2f}, Color::hex(0xfff0a0)),
             tall("pine", {1.95f, 2.1f}), low("bush", {1.82f, 1.95f}), low("boulder", {1.85f, 1.95f}, {0.4f, 0.6f}),
             hulk(1.95f)},
            {mark("crack_across"), mark("patch"), mark("puddle", 0.6f), mark("skid"), mark("manhole"), mark("litter"),
             across("crossing", 1.1f)},
            roadDust,
            rubber};
}

RoadScenery highway() {
    return {{lamp(), low("bush", {1.82f, 1.95f}, {0.5f, 0.8f}, dry), low("cactus", {1.85f, 1.92f}),
             low("stones", {1.85f, 1.95f}, {0.6f, 0.8f}, sandstone), low("tyres", {1.85f, 1.9f}, {0.55f, 0.65f}),
             hulk(1.93f)},
            {mark("crack"), mark("patch"), mark("oil"), mark("skid"), mark("litter"), mark("graffiti"),
             across("gantry", 1.1f)},
            roadDust,
            rubber};
}

RoadScenery dustyRoad() {
    return {{low("cactus", {1.78f, 1.92f}, {0.7f, 1}), low("boulder", {1.82f, 2}, {0.5f, 0.9f}, sandstone),
             low("stones", {1.7f, 1.9f}, {0.6f, 0.9f}, sandstone), low("skull", {1.78f, 1.85f}, {0.55f, 0.65f}),
             low("bush", {1.8f, 1.95f}, {0.45f, 0.7f}, dry), tall("dead_tree", {1.9f, 2}), hulk(1.88f, dry)},
            {mark("crack_across"), mark("patch", 0.6f), mark("oil", 0.8f), mark("skid", 0.8f), mark("litter"),
             mark("graffiti", 0.8f)},
            Color::hex(0xe3c48c, 0.45f),
            Color::hex(0x241a10, 0.2f)};
}

// The arrow has a fixed place on the centre line and a fixed size, unlike marks that are strewn
// about.
RoadScenery autobahn() {
    return {{lamp(), tall("pine", {2.05f, 2.2f}), tall("tree", {2.15f, 2.3f}), low("bush", {1.92f, 2}),
             low("cones", {1.84f}, {0.7f})},
            {mark("arrow", 1, {0}, {1}), mark("manhole"), mark("oil"), mark("skid"), mark("litter"),
             across("gantry", 1.1f)},
            roadDust,
            rubber};
}

RoadScenery offRoad() {
    return {
        {tall("dead_tree", {1.9f, 2.05f}), tall("pine", {2.05f, 2.2f}), low("log", {1.9f, 1.95f}),
         low("bush", {1.9f, 2.05f}), low("boulder", {1.95f, 2.05f}), low("tyres", {1.92f, 1.98f}, {0.6f, 0.7f}),
         hulk(2.02f)},
        {mark("puddle"), mark("puddle", 0.8f), mark("litter", 0.8f), mark("stones", 0.7f, {0, 1.5f}, {0.35f, 0.5f})},
        Color::hex(0xa5855a, 0.5f),
        Color::hex(0x1c1208, 0.36f)};
}

// The marks are faint, at 0.3 to 0.6, as if under snow, except for the gantry at full strength.
RoadScenery snowyRoad() {
    return {
        {tall("snowy_pine", {2, 2.2f}), tall("snowy_pine", {2, 2.15f}, {0.6f, 0.8f}), tall("dead_tree", {2, 2.1f}),
         low("boulder", {1.98f, 2.05f}, {0.5f, 0.8f}, Color::hex(0xd8e8ff)), low("flag", {1.88f}, {0.6f})},
        {mark("puddle", 0.6f), mark("skid", 0.4f), mark("crack", 0.3f), mark("litter", 0.55f), across("gantry", 1.1f)},
        Color::hex(0xffffff, 0.65f),
        Color::hex(0x2c3c4c, 0.28f)};
}

RoadScenery saltDesert() {
    // The flag is listed twice and so takes two of the six entries.
    return {{low("flag", {1.84f}, {0.7f}), low("flag", {1.84f}, {0.7f}), low("cones", {1.86f}, {0.7f}),
             low("skull", {1.85f, 1.95f}, {0.55f, 0.65f}), low("stones", {1.85f, 2}), hulk(2.02f)},
            {mark("oil", 0.5f), mark("skid", 0.5f), mark("litter", 0.7f), mark("crack_across", 0.45f)},
            Color::hex(0xffffff, 0.55f),
            Color::hex(0x54483a, 0.26f)};
}

RoadScenery redRock() {
    constexpr Color red = Color::hex(0xf0905c);
    // These stones begin at 1.6, nearer the middle than other low props, which is acceptable
    // because cars can drive over them.
    return {{low("boulder", {1.92f, 2.1f}, {0.9f, 1.3f}, red), low("boulder", {1.8f, 1.95f}, {0.6f, 0.9f}, red),
             low("stones", {1.6f, 1.8f}, {0.6f, 0.9f}, red), low("cactus", {1.8f, 1.9f}), tall("dead_tree", {1.9f, 2})},
            {mark("litter", 0.8f), mark("graffiti", 0.7f), mark("crack_across", 0.6f),
             mark("skull", 0.6f, {1, 1.4f}, {0.5f})},
            Color::hex(0xe0a070, 0.45f),
            Color::hex(0x2e1006, 0.28f)};
}

/// In the order of `roadName::all`.
constexpr std::array sceneries{greenRoad, highway, dustyRoad, autobahn, offRoad, snowyRoad, saltDesert, redRock};

} // namespace

// LevelInfo::road must be set before this is called. The two lists are matched by index alone, so
// a road added to or moved in one needs the same change in the other, or a level gets another
// road's props.
RoadScenery roadScenery() {
    // The bound is the size of sceneries, so roadName::all must have at least as many entries.
    for (std::size_t i = 0; i < sceneries.size(); ++i)
        if (LevelInfo::road == roadName::all[i])
            return sceneries[i]();
    // A name that matches none of the entries gets the green road instead of an empty verge.
    return greenRoad();
}

} // namespace scenes
