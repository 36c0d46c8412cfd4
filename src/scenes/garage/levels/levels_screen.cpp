/*
 * Lays out the screen where a level is chosen: a heading with skulls and star counts, the grid of
 * tiles, and below it a panel about the chosen level. Much of it is made empty or neutral, with
 * its handle stored in SetView or LevelView, through which it is filled, shown or hidden later.
 * Other parts follow conditions of their own: a backing plate follows its text, and tiles past the
 * chosen set's last level are closed. The parts are added from back to front, so the road
 * backgrounds must come before the conditions, chips and badge that lie on them.
 */
#include "garage/levels/level_choice.h"
#include "garage/zones.h"
#include "profile/cars/car_table.h"
#include "race/helpers/shown_while.h"
#include "scenes/garage/levels/diorama.h"
#include "scenes/garage/levels/level_choice_screens.h"
#include "scenes/garage/levels/level_map.h"
#include "scenes/kit/closed_plate.h"

using namespace engine;
using namespace LevelInfo;

namespace scenes {
namespace {

// The lower panel. The conditions, the chips, the badge and the fuel notes are all placed as
// fractions of it, so moving it moves them too.
constexpr Rect details{0.02f, 0.612f, 0.96f, 0.286f};
constexpr Color backing = palette::ink.withAlpha(0.95f);

/// A dark plate for a text on the road, which shows while the text says something.
Layout addBacking(const Layout& cell, Rect area, Ref<Text>& text, Rect textArea, TextStyle style) {
    // Only the plate is in the group; the text belongs to the cell, so hiding the plate does not
    // hide the text whose state decides about it. Callers can add icons and labels to the returned
    // group to have them come and go with the plate.
    const Layout group = cell.group("backing");
    group.plate(area, Plate::Flat, backing);
    text = cell.text("", area.part(textArea), style);
    // The condition captures a copy of the handle, so the text has to be assigned before this
    // line. The component sits on the cell, not on the group, because the group starts hidden and
    // has to be shown from outside.
    cell.object().add<ShownWhile>(group.object().hide(), [text] { return text->live() && !text->text.empty(); });
    return group;
}

void addHeading(const Layout& cell, SetView& sets, LevelView& view) {
    cell.plate(screenHeading);
    view.TextLevName = cell.text("", screenHeading.part({0.06f, 0.1f, 0.58f, 0.46f}),
                                 {.size = 32, .color = palette::hazard, .align = Align::Left, .shadow = true});
    // The dark copy under each skull is not stored anywhere, so it stays when the bright one is
    // hidden and marks an unfilled place. Skulls are 0.055 wide and 0.06 apart, which leaves a gap
    // of 0.005.
    for (float x = 0.06f; Ref<Object> & skull : view.Skull) {
        const Rect place = screenHeading.part({x, 0.56f, 0.055f, 0.31f});
        cell.icon("ui/icons/skull", place, colors::black.withAlpha(0.4f));
        skull = cell.icon("ui/icons/skull", place).object();
        x += 0.06f;
    }

    const Rect ofLevel = screenHeading.part({0.65f, 0.12f, 0.3f, 0.38f});
    const Rect ofSet = screenHeading.part({0.65f, 0.52f, 0.3f, 0.38f});
    // Gives the count's text and stores the group with the plate, name and star in art. The count
    // is a child of the cell, so hiding the group does not hide the count.
    const auto addStarRow = [&](Rect row, Words name, Ref<Object>& art) -> Text& {
        const Layout group = cell.group("stars");
        group.plate(row, Plate::Well);
        group.label(name, row.part({0.05f, 0, 0.38f, 1}), {.size = 14, .color = palette::dim, .align = Align::Left});
        group.icon("ui/icons/star", row.part({0.44f, 0.14f, 0.16f, 0.72f}));
        art = group.object();
        return cell.text("", row.part({0.61f, 0, 0.35f, 1}), {.size = 19});
    };
    view.TextLevStars = addStarRow(ofLevel, {"уровень", "level"}, sets.IconPanelLevelStars);
    sets.TextAllSetStars = addStarRow(ofSet, {"набор", "set"}, sets.IconAllSetStars);
}

void addTiles(const Layout& cell, SetView& sets, LevelView& view) {
    cell.plate({0.02f, 0.294f, 0.96f, 0.312f}, Plate::Well);
    // Every set gets its own map, stored under the same index as in levelSets. All the maps lie
    // over the same tiles, so only one is meant to be visible at a time.
    for (std::size_t i = 0; i < levelSets.size(); ++i)
        sets.art[i].LevSet = addLevelMap(cell, levelSets[i]);

    // These marks are made once for each tile and shared by all the sets, so their state has to be
    // set again when another set is chosen.
    for (int i = 0; i < Levels_lev; ++i) {
        const Rect face = levelTileFace(cell, i);
        LevelView::Tile& tile = view.tiles[i];
        tile.slotLev = cell.picture("garage/levels/cover", face).object();
        tile.lockLev = cell.icon("ui/icons/lock", face.part({0.3f, 0.3f, 0.4f, 0.5f})).object();
        tile.completedLev = cell.icon("ui/icons/tick", face.part({0.68f, 0.02f, 0.3f, 0.38f})).object();
        // The frame takes the whole tile, not just its face, so that it runs around the picture.
        tile.AslotLev = cell.plate(garage_zones::levelTile(i), Plate::Frame, palette::hazard).object();
    }
    // The tile counter is not reset between rows. If a row held 5 tiles, the second row would
    // start at tile 5 and show the number 6. Each row of numbers is a group of its own, so it can
    // be shown or hidden as a whole.
    for (int tile = 0; Ref<Object> & row : view.numSlots) {
        const Layout numbers = cell.group("numSlots");
        for (int column = 0; column < LevelView::tilesInRow; ++column, ++tile) {
            const Rect tab = levelTileFace(cell, tile).part({0.02f, 0.03f, 0.29f, 0.3f});
            numbers.plate(tab, Plate::Flat, backing);
            numbers.text(std::to_string(tile + 1), tab, {.size = 19});
        }
        row = numbers.object();
    }
    // Takes a level number, which counts from 1. The timer covers its whole plate, since
    // wholeScreen is used here as a part of the plate's area.
    const auto addTimer = [&](int level, Ref<Text>& timer) {
        addBacking(cell, levelTileFace(cell, level - 1).part({0.1f, 0.69f, 0.8f, 0.29f}), timer, wholeScreen,
                   {.size = 19});
    };
    addTimer(eventLevel::Airdrop, sets.TextTimer1);
    addTimer(eventLevel::Hunt, sets.TextTimer2);

    // The grid has room for more levels than most sets have.
    for (int i = 0; i < Levels_lev; ++i) {
        // The condition asks for the chosen set each time it is tested, so the closed plates
        // follow the choice. In a set of 8 levels, tiles 0 to 7 stay open and tile 8 is the first
        // closed one.
        const Layout vacant = cell.groupShownWhile("vacant", [i] { return i >= chosenSet().levels; });
        addClosedPlate(vacant, cell.inset(garage_zones::levelTile(i), 2), levelTileFace(cell, i));
    }
}

void addBackgrounds(const Layout& cell, LevelView& view) {
    const Rect picture = cell.inset(details, 6);
    cell.plate(details);
    // Backgrounds are found by index, so BgLev has to keep the order of roadName::all and must not
    // be longer than it.
    for (std::size_t i = 0; i < view.BgLev.size(); ++i)
        view.BgLev[i] = addRoadScene(cell, roadName::all[i], picture);

    // Comes after all the roads, so one veil and one tape serve whichever of them is showing.
    const Layout locked = cell.group("BgLevLocked");
    locked.fill(picture, palette::veil.withAlpha(0.45f));
    locked.picture("garage/levels/tape", picture.part({0, 0.36f, 1, 0.2f}));
    view.BgLevLocked = locked.object();
}

void addConditions(const Layout& cell, LevelView& view) {
    // Rows are 0.14 of the panel high and 0.1512 apart. A third one ends at 0.05 + 2 * 0.1512 +
    // 0.14 = 0.4924, clear of the chips at 0.58, but a fourth would reach 0.6436 and run into
    // them.
    Rect row = details.part({0.03f, 0.05f, 0.94f, 0.14f});
    for (LevelView::Condition& line : view.conditions) {
        const Rect mark = row.part({0.015f, 0.1f, 0.07f, 0.8f});
        addBacking(cell, row, line.TextCondition, {0.1f, 0, 0.88f, 1}, {.size = 21, .align = Align::Left});
        // The lock and the star share the mark's place, left of the text, which starts at 0.1 of
        // the row while the mark ends at 0.085.
        line.lockCondition = cell.icon("ui/icons/lock", mark).object();
        // An unearned star is tinted black, so it needs a light behind it.
        Sprite& glow = cell.picture("ui/glow", cell.inset(mark, -6), palette::text.withAlpha(0.6f));
        line.StarCondition = cell.icon("ui/icons/star", mark);
        // As a child of the star, the glow is shown and hidden with it and needs no handle in the
        // view.
        glow.object().setParent(&line.StarCondition->object());
        row.y += row.h * 1.08f;
    }
}

void addRecord(const Layout& cell, LevelView& view) {
    // This is the same spot as the two reward chips of addBossReward, so a level's record and its
    // boss reward must not both have text at once.
    constexpr Rect chip = details.part({0.03f, 0.58f, 0.5f, 0.18f});
    const Layout art =
        addBacking(cell, chip, view.TextRecord, {0.6f, 0, 0.36f, 1}, {.size = 28, .color = palette::hazard});
    // Added to the backing's group, so the trophy and the label disappear together with the plate
    // when there is no record.
    art.icon("ui/icons/trophy", chip.part({0.03f, 0.12f, 0.16f, 0.76f}));
    art.label({"Рекорд", "Record"}, chip.part({0.22f, 0, 0.38f, 1}), {.align = Align::Left});
}

void addBossReward(const Layout& cell, LevelView& view) {
    constexpr Rect batteries = details.part({0.03f, 0.58f, 0.24f, 0.18f});
    constexpr Rect armour = details.part({0.285f, 0.58f, 0.24f, 0.18f});
    constexpr Rect icon{0.05f, 0.1f, 0.36f, 0.8f};
    constexpr Rect amount{0.44f, 0, 0.5f, 1};
    addBacking(cell, batteries, view.TextRewardBattery, amount, {.size = 28, .color = palette::battery});
    addBacking(cell, armour, view.TextRewardResources, amount, {.size = 28});
    // Unlike the trophy of the record, these icons belong to the cell and do not follow the
    // backing, so each has to be switched through its handle. The three armour icons lie on one
    // another, so at most one of them may be shown.
    view.iconBattery = cell.icon("ui/icons/battery", batteries.part(icon)).object();
    view.iconSteelSheets = cell.icon("ui/icons/steel_sheets", armour.part(icon)).object();
    view.iconArmoredPlates = cell.icon("ui/icons/armored_plates", armour.part(icon)).object();
    view.iconCompositeArmor = cell.icon("ui/icons/composite_armor", armour.part(icon)).object();
}

void addCarBadge(const Layout& cell, LevelView& view) {
    constexpr Rect badge = details.part({0.62f, 0.34f, 0.35f, 0.42f});
    const Layout frame = cell.group("LimitCar");
    frame.plate(badge, Plate::Chosen);
    frame.label({"Едем на этой", "You drive this"}, badge.part({0.07f, 0.07f, 0.86f, 0.24f}),
                {.size = 18, .color = palette::hazard});
    view.LimitCar = frame.object();

    using namespace carNumber;
    // The pictures share one place on the badge, so only the one paired with the required car's
    // number is to be visible. Limit is appended to while the other members are assigned, so
    // building the screen twice into the same view would keep the old pairs.
    for (int car : {Razudu, Rozedor, Zeziz, Vrell, Zize, Zuvudo}) {
        Object& picture = cell.place("Limit", badge.part({0, 0.3f, 1, 0.62f})).setLocalAngle(-90);
        picture.add<Sprite>(carPortrait(car), Vec2{0, cell.points(125)}).keepShape = true;
        view.Limit.push_back({car, picture});
    }
}

/// What a start costs, over the start button, and the hint beside it when the tank holds less.
void addFuelNotes(const Layout& cell) {
    constexpr Rect cost = details.part({0.75f, 0.79f, 0.22f, 0.16f});
    cell.plate(cost, Plate::Flat, backing);
    cell.icon("ui/icons/fuel", cost.part({0.06f, 0.12f, 0.32f, 0.76f}), palette::good);
    cell.text("−", cost.part({0.38f, 0, 0.16f, 1}), {.size = 24});
    cell.number(a1::curpet, cost.part({0.55f, 0.2f, 0.38f, 0.6f}), {.limit = a1::Limit_99});

    // Ends at 0.73 of the panel, just before the cost at 0.75, so the hint never covers the price.
    constexpr Rect note = details.part({0.03f, 0.79f, 0.7f, 0.16f});
    const Layout refill = cell.group("RefillGasoline");
    refill.plate(note, Plate::Flat, Color::hex(0xa5281e));
    Text& text = refill.text("", note.part({0.04f, 0, 0.6f, 1}), {.align = Align::Left, .shadow = true});
    refill.label({"(на складе)", "(in Storage)"}, note.part({0.65f, 0, 0.31f, 1}),
                 {.size = 18, .align = Align::Right, .bold = false});
    // The component sits on the cell because the hint starts hidden; it is handed both the group
    // and the text inside it.
    cell.object().add<LevelTiles>(refill.object().hide(), text);
}

} // namespace

void addLevelsScreen(const Layout& cell, SetView& sets, LevelView& view) {
    addHeading(cell, sets, view);
    addTiles(cell, sets, view);
    addBackgrounds(cell, view);
    addConditions(cell, view);
    addRecord(cell, view);
    addBossReward(cell, view);
    addCarBadge(cell, view);
    addFuelNotes(cell);
}

} // namespace scenes
