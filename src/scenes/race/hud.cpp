/*
 * Builds the race panel and connects its pictures to the components that drive them. Positions are
 * written in points of a 540 by 960 picture and converted to shares of the screen. Health,
 * ammunition and the goal each get a bar whose behaviour receives references to the pieces it
 * controls, so those pieces are created first. The right-hand section shows either the goal bar or
 * the distance, and is hidden as a whole during a pause. The caller gets back the HUD object and
 * the magazine strip.
 */
#include "scenes/race/hud.h"

#include "profile/levels/level_info.h"
#include "race/car/car_bonus.h"
#include "race/display/plasticfon.h"
#include "race/hud/ammo_bar.h"
#include "race/hud/bar_slot.h"
#include "race/hud/buttons.h"
#include "race/hud/hp_bar.h"
#include "race/hud/score_bar.h"
#include "scenes/kit/wash.h"
#include "scenes/race/touch_pads.h"

using namespace engine;

namespace scenes {
namespace {

/// From points, as the panel's picture is drawn.
constexpr Rect at(float x, float y, float w, float h) {
    // The panel, 540 by 104 points, becomes {0, 0, 1, 0.108}: full width and about a ninth of the
    // height.
    return {x / 540, y / 960, w / 540, h / 960};
}

constexpr Rect panelArea = at(0, 0, 540, 104);
constexpr Rect pauseArea = at(10, 14, 62, 62);
// The three icons of the distance readout share this spot, so only one of them should be active at
// a time.
constexpr Rect goalIcon = at(412, 20, 48, 48);

/// One line of the panel's middle.
struct GaugeRow {
    // Everything in a row is placed from this one value. With 14 the icon starts at y = 12 and the
    // bar spans 16 to 36; the ammunition row is the same thing 36 points lower.
    float top;

    constexpr Rect icon() const { return at(91, top - 2, 28, 28); }
    constexpr Rect number() const { return at(121, top, 52, 24); }
    constexpr Rect bar() const { return at(178, top + 2, 212, 20); }
    constexpr Rect arrow() const { return at(312, top, 24, 24); }
    constexpr Rect gain() const { return at(334, top - 2, 56, 28); }
};
constexpr GaugeRow healthRow{14};
constexpr GaugeRow ammoRow{50};

/// A bar whose slot holds `full`, and stops it there.
Sprite& addBar(const Layout& hud, std::string_view name, Rect area, Color color, Vec2 full) {
    Sprite& bar = hud.bar(name, area, color, full);
    bar.object().add<BarSlot>(full.x);
    return bar;
}

/// The dark strip that shows how long a bar can get, with a rim around it.
Object& addStrip(const Layout& hud, Rect area, Vec2 full) {
    Sprite& rim = addBar(hud, "strip", area, Color::hex(0x676d74), full);
    rim.picture = Picture::solid();
    // A fifth taller than the dark fill, which is what leaves the rim visible.
    rim.size = {1, 1.2f};
    // The fill is a child with the same pivot, so it follows when the strip is moved or scaled.
    rim.object().add<Sprite>(Picture::solid(), Vec2{1, 1}, Color::hex(0x0a0b0c)).pivot = rim.pivot;
    return rim.object();
}

Object& addGain(const Layout& hud, const GaugeRow& row, int amount) {
    // The longest bars run under it.
    const Layout gain = hud.group("gain");
    gain.plate(row.gain(), Plate::Well);
    // The amount is written once, when the HUD is built, and does not follow later changes.
    gain.text("+" + std::to_string(amount), hud.inset(row.gain(), 4));
    return gain.object().hide();
}

Object& addAutoRepairSign(const Layout& hud) {
    const Layout sign = hud.group("reginfo");
    constexpr Rect digits = at(122, 103, 60, 18);
    // Its scale is 5 high, and 3 wide for each of the five digits that there is room for.
    Sprite& backing = sign.bar("backing", at(120, 100, 64, 24), palette::veil, {15, 5});
    backing.picture = Picture::solid();
    // The backing is told which counter it belongs to, the same one that the digits below display.
    backing.object().add<plasticfon>(plasticfon::bon5);
    sign.icon("ui/icons/booster_repair", at(88, 96, 32, 32));
    sign.number(a1::bon5, digits, {.color = palette::battery});
    return sign.object().hide();
}

void addHealth(const Layout& hud) {
    // All three bars use this one scale and the same area, so their lengths can be compared
    // directly: equal values end at the same point.
    const Vec2 fullHealth = HPBar::scaleFor(mostHitPoints);
    hud.icon("race/hud/health", healthRow.icon());
    Object& strip = addStrip(hud, healthRow.bar(), fullHealth);
    Object& owed = addBar(hud, "melee", healthRow.bar(), palette::battery, fullHealth).object();
    Sprite& bar = washed(addBar(hud, "health", healthRow.bar(), palette::good, fullHealth));
    hud.number(a1::HP, healthRow.number(), {.limit = a1::Limit_999});

    // The healing arrow takes the bar's colour too.
    Sprite& arrow = hud.icon("race/hud/rising", healthRow.arrow());
    // The arrow is passed twice: as a sprite, for its colour, and as an object, which starts
    // hidden and can be shown. The two repair amounts have separate notices in the same place.
    bar.object().add<HPBar>(HPBar::Parts{.sprite1 = bar,
                                         .sprite2 = arrow,
                                         .statik = strip,
                                         .meleeBar = owed,
                                         .bloodscreen = "race/hud/tint",
                                         .arrowup = arrow.object().hide(),
                                         .hpbonus = addGain(hud, healthRow, CarBonus::repair),
                                         .Krazhpbonus = addGain(hud, healthRow, CarBonus::betterRepair),
                                         .reginfo = addAutoRepairSign(hud)});
}

Object& addAmmunition(const Layout& hud) {
    // Scaled to the largest magazine rather than the present one, so the strip can show how much
    // of that this car has.
    const Vec2 fullMagazine = AmmoBar::scaleFor(mostCartridges);
    hud.icon("race/hud/ammunition", ammoRow.icon());
    Object& strip = addStrip(hud, ammoRow.bar(), fullMagazine);
    Object& bar = addBar(hud, "ammunition", ammoRow.bar(), palette::hazard, fullMagazine).object();
    hud.number(a1::bullet, ammoRow.number(), {.limit = a1::Limit_999});
    // The same rising arrow as in the health row, in orange, at the ammunition row's height.
    Object& rapidFire = hud.icon("race/hud/rising", ammoRow.arrow(), Color::hex(0xff7a2e)).object().hide();
    bar.add<AmmoBar>(addGain(hud, ammoRow, CarBonus::cartridges), rapidFire);
    // The strip is returned, not the bar: the caller needs the part that shows the magazine's
    // size.
    return strip;
}

void addGoalBar(const Layout& hud) {
    constexpr Rect barArea = at(414, 52, 114, 20);
    // Decides both the icon and the word, so that they cannot disagree.
    const bool repair = LevelInfo::LevelName == levelName::FixTruck;
    const Layout background = hud.group("fon");
    background.icon(repair ? "race/hud/repair" : "ui/icons/skull", at(412, 16, 28, 28));
    background.label(repair ? Words{"Почини", "Repair"} : Words{"Разбей", "Wreck"}, at(444, 16, 84, 28), {.size = 21});
    background.plate(hud.inset(barArea, -3), Plate::Well);
    // The exact opposite of the test on the distance group, which covers the same corner.
    background.object().setActive(ScoreBar::levelHasGoal());

    // Its scale runs to `ScoreBar::goal`, so the bar is full when its length equals the goal. It
    // is a sibling of the background, not a child, and is handed to `ScoreBar` together with it.
    Object& bar = hud.bar("goal", barArea, palette::battery, {ScoreBar::goal, 1}).object();
    bar.add<ScoreBar>(bar, background.object());
}

} // namespace

RaceHud addRaceHud(const Layout& screen, int car) {
    preloadPictures("race/hud");
    const Layout hud = screen.group("menu");
    hud.object().setOrder(order::hud);

    hud.picture("race/hud/panel", panelArea);
    addHealth(hud);
    Object& magazineStrip = addAmmunition(hud);
    // The pause screen's garage button takes the panel's right-hand section, so what it shows makes way.
    const Layout readouts = hud.groupShownWhile("readouts", [] { return LevelInfo::LevelStatus != status::Paused; });
    addGoalBar(readouts);

    // A group within `readouts`: the pause condition acts on the parent and the goal test on this
    // one, so neither overwrites the other.
    const Layout distance = readouts.group("distance");
    distance.number(a1::finish, at(464, 29, 66, 32), {.limit = a1::Limit_999});
    distance.object().setActive(!ScoreBar::levelHasGoal());

    // The initial state is the first set of pads and the finish icon; the second set and the other
    // two icons wait hidden.
    hud.object().add<buttons>(buttons::Parts{.buttons1 = addTouchPads(hud, 1),
                                             .buttons2 = addTouchPads(hud, 2).hide(),
                                             .iconFinish = distance.icon("race/hud/finish", goalIcon).object(),
                                             .iconBoss = distance.icon("race/hud/boss", goalIcon).object().hide(),
                                             .iconRecord = distance.icon("race/hud/record", goalIcon).object().hide(),
                                             .knopka = hud.icon("race/hud/pause", pauseArea),
                                             .pause = "race/hud/pause",
                                             .play = "race/hud/play"});
    addAbilityButtons(hud, car);
    return {hud.object(), magazineStrip};
}

} // namespace scenes
