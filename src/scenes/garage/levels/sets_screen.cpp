/*
 * Lays out the screen where a set of levels is chosen: a grid of set tiles above a banner that
 * describes the chosen set. The looks table gives each set its ground, figures and description,
 * and both the tile's emblem and the banner's picture are made from it. A set, its look and its
 * entry in view.art share one index, while its place in the grid comes from its own tile number.
 * Plates have to be added before the tile faces, and the banner's pictures before its words,
 * because later parts lie on top. What changes later is reached through the handles in SetView.
 */
#include "garage/levels/level_choice.h"
#include "garage/zones.h"
#include "race/helpers/shown_while.h"
#include "scenes/garage/levels/diorama.h"
#include "scenes/garage/levels/level_choice_screens.h"
#include "scenes/kit/closed_plate.h"

using namespace engine;
using namespace LevelInfo;

namespace scenes {
namespace {

struct SetLook {
    // The picture of the road or ground under the figures, both on the tile and in the banner.
    const char* ground;
    /// The first, with whatever stands on the same spot, is the emblem on the set's tile.
    std::array<Figure, 3> figures;
    // Shown in the banner under the set's name, wrapped to fit the dark left side.
    Words about;
};

constexpr Words winTheCar{"Пройди все уровни и забери машину", "Beat every level to win this car"};

/// A prize car on the heels of two enemies.
constexpr SetLook chase(const char* road, const char* prize, float length, const char* enemy, const char* other) {
    return {road,
            {{{prize, {0.66f, 0.5f}, length}, {enemy, {0.91f, 0.29f}, 0.5f}, {other, {0.92f, 0.72f}, 0.5f}}},
            winTheCar};
}

/// In the order of `levelSets`.
constexpr std::array<SetLook, levelSets.size()> looks{{
    chase("garage/roads/american_highway", "cars/rozedor/portrait", 0.95f, "enemies/cars/green", "enemies/cars/black"),
    chase("garage/roads/dusty_road", "cars/zeziz/portrait", 0.95f, "enemies/cars/desert", "enemies/cars/gunner"),
    chase("garage/roads/snow_covered", "cars/vrell/portrait", 0.85f, "enemies/cars/snow", "enemies/cars/ram_snow"),
    chase("garage/roads/off_road", "cars/zize/portrait", 1.15f, "enemies/cars/savage", "enemies/cars/crazy"),
    chase("garage/roads/autobahn", "cars/zuvudo/portrait", 1, "enemies/cars/police", "enemies/cars/police"),
    {"garage/roads/salt_desert",
     {{{"enemies/cars/ram_oncoming", {0.68f, 0.5f}, 0.85f, 90},
       {"enemies/cars/ram_red", {0.91f, 0.29f}, 0.5f, 90},
       {"enemies/cars/ram_pickup", {0.89f, 0.72f}, 0.5f, 90}}},
     {"Продержись на встречной полосе", "Last as long as you can against the traffic"}},
    {"grounds/grass_rocks",
     {{{"foes/zombie1", {0.68f, 0.5f}, 0.65f, 180},
       {"foes/zombie2", {0.85f, 0.28f}, 0.45f, 195},
       {"foes/runner", {0.9f, 0.72f}, 0.45f, 165}}},
     {"Пешие вылазки за добычей", "Go scavenging on foot"}},
    {"garage/roads/red_rock",
     {{{"enemies/bosses/tank4", {0.68f, 0.5f}, 0.9f},
       {"enemies/turrets/tank4", {0.68f, 0.5f}, 0.74f, 90},
       {"enemies/cars/armoured", {0.92f, 0.7f}, 0.45f}}},
     {"Боссы дают батарейки и броню", "Bosses drop batteries and armour"}},
    {"garage/roads/green_road",
     {{{"ui/icons/supply_box", {0.63f, 0.5f}, 0.55f, 0},
       {"enemies/bosses/collector_gold", {0.86f, 0.62f}, 0.75f},
       {"ui/icons/money", {0.78f, 0.26f}, 0.24f, 0}}},
     {"Открываются на время, несколько раз в день", "Open for a while, several times a day"}},
}};

// The tape, the words and the warning are placed as fractions of this area after an inset.
constexpr Rect banner{0.02f, 0.746f, 0.96f, 0.152f};

void addTilePlates(const Layout& cell, SetView& view) {
    // Goes over the tiles of the grid, not over the sets, so that a tile without a set still gets
    // its plates and is then closed off.
    for (int tile = 0; tile < Levels_Set; ++tile) {
        const Rect area = cell.inset(garage_zones::setTile(tile), 2);
        view.slotSet[tile] = cell.plate(area, Plate::Button).object();
        // The highlighted plate lies right over the ordinary one and starts hidden. The plates are
        // inset by 2 and the face by 8, so a highlight remains visible as a rim of 6 around the
        // picture.
        view.AslotSet[tile] = cell.plate(area, Plate::Primary).object().hide();
        if (!setOnTile(tile))
            addClosedPlate(cell, area, cell.inset(garage_zones::setTile(tile), 8));
    }
}

/// Gives the tile's padlock.
Object& addTileFace(const Layout& cell, const LevelSet& set, const SetLook& look) {
    const Rect face = cell.inset(garage_zones::setTile(set.tile), 8);
    const Rect picture = face.part({0, 0, 1, 0.73f});
    const Rect caption = face.part({0, 0.73f, 1, 0.27f});
    std::vector<Figure> emblem;
    // Keeps the first figure and those at exactly the same place, then moves them to the middle
    // and enlarges them by half. For the boss set, the hull goes from 0.9 to 1.35 and its turret
    // from 0.74 to 1.11, so they still fit each other, while the car at {0.92, 0.7} is left out.
    // The comparison is exact, so parts of one emblem must repeat the same coordinates.
    for (const Figure& figure : look.figures)
        if (figure.at == look.figures.front().at)
            emblem.push_back({figure.picture, {0.5f, 0.5f}, figure.size * 1.5f, figure.angle});
    addDiorama(cell, picture, look.ground, emblem);
    cell.fill(caption, palette::ink);
    cell.text(set.name, caption, {.size = 19});

    // The veil covers only the picture, so the name of a locked set stays readable.
    const Layout lock = cell.group("lockSet");
    lock.fill(picture, palette::veil);
    lock.icon("ui/icons/lock", picture.part({0.3f, 0.2f, 0.4f, 0.6f}));
    return lock.object();
}

void addEventCount(const Layout& cell, SetView& view) {
    // The badge goes on the tile of the last set in the table, whose look is the one with the
    // timed events, so that set has to stay last.
    const Rect badge = garage_zones::setTile(levelSets.back().tile).part({0.76f, 0.03f, 0.21f, 0.33f});
    cell.plate(badge, Plate::Flat, palette::bad);
    view.TextMiniEventsNum = cell.text("", badge, {.size = 24, .shadow = true});
}

/// The chosen set's picture, with its name and what it asks for on the dark left side.
void addBanner(const Layout& cell, SetView& view) {
    const Rect picture = cell.inset(banner, 6);
    const Rect words = picture.part({0.03f, 0.05f, 0.47f, 0.9f});
    cell.plate(banner);
    // All the backgrounds are built in advance on the same area and start hidden; choosing a set
    // only means showing another one.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const Layout background = cell.group("BgSet");
        addDiorama(background, picture, looks[i].ground, looks[i].figures);
        // The shade reaches 0.62 of the picture and the words end at 0.5, so light text stays
        // legible on any ground.
        background.picture("garage/levels/dusk", picture.part({0, 0, 0.62f, 1}));
        background.label(looks[i].about, words.part({0, 0.34f, 1, 0.38f}),
                         {.size = 17, .align = Align::Left, .wrap = true, .bold = false, .shadow = true});
        view.art[i].BgSet = background.object().hide();
    }
    // One lock serves all the sets. Its tape starts at the middle of the picture, so it leaves the
    // words on the left uncovered.
    const Layout locked = cell.group("BgSetLocked");
    locked.picture("garage/levels/tape", picture.part({0.5f, 0.36f, 0.5f, 0.32f}));
    locked.icon("ui/icons/lock", picture.part({0.68f, 0.27f, 0.14f, 0.46f}));
    view.BgSetLocked = locked.object().hide();

    view.TextSetName = cell.text("", words.part({0, 0, 1, 0.34f}), {.size = 32, .align = Align::Left, .shadow = true});
    view.IconSetStars = cell.icon("ui/icons/star", words.part({0, 0.74f, 0.13f, 0.25f})).object();
    view.TextSetStars =
        cell.text("", words.part({0.15f, 0.73f, 0.32f, 0.27f}), {.size = 24, .align = Align::Left, .shadow = true});

    // Shares the bottom strip with the star count. The count ends at 0.03 + 0.47 * 0.47 = 0.25 of
    // the picture and the warning starts at 0.28, so the two can be shown together.
    const Rect warning = picture.part({0.28f, 0.74f, 0.7f, 0.2f});
    Sprite& backing = cell.plate(warning, Plate::Flat, palette::ink.withAlpha(0.85f));
    view.TextSetPrevSet = cell.text("", warning.inset(0.01f, 0), {.size = 19, .color = palette::bad});
    // The capture copies the handle, so this has to come after the text is assigned. The plate
    // then shows only while there is a warning to read.
    cell.object().add<ShownWhile>(backing.object(), [text = view.TextSetPrevSet] { return !text->text.empty(); });
}

} // namespace

void addSetsScreen(const Layout& cell, SetView& view) {
    cell.object().add<SetTiles>();
    addTilePlates(cell, view);
    // Uses the set's index for the look and the padlock alike; addTileFace finds the tile itself
    // from set.tile.
    for (std::size_t i = 0; i < levelSets.size(); ++i)
        view.art[i].lockSet = addTileFace(cell, levelSets[i], looks[i]);
    addEventCount(cell, view);
    addBanner(cell, view);
}

} // namespace scenes
