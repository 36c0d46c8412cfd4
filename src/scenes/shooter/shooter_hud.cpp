/*
 * Builds the on-foot HUD out of overlay images and labels, each on a child object of its own.
 * Small helpers make plates, keys, bars and dials, and the add functions arrange them in fractions
 * of an area. Whatever has to change during play is stored in a UIShooter::View or a
 * GearPads::View on the way, and the components that get these views are added once they are
 * filled. A few parts look after themselves instead, through a condition or an Animator that reads
 * the game's state.
 */
#include "scenes/shooter/shooter_hud.h"

#include "engine/engine.h"
#include "race/helpers/shown_while.h"
#include "race/level/level_zones.h"
#include "scenes/kit/layout.h"
#include "scenes/shooter/weapon_pictures.h"
#include "shooter/arena/shooter_finish.h"
#include "shooter/hud/gear_pads.h"
#include "shooter/hud/joystick.h"
#include "shooter/hud/ui_shooter.h"
#include "shooter/hud/zones.h"
#include "shooter/weapons/weapon_table.h"

#include <algorithm>
#include <tuple>

using namespace engine;

namespace scenes {
namespace {

namespace zones = shooter_zones;

// Areas are fractions of the screen from its top left corner. This panel starts 0.006 from the
// left edge, and the enemies' panel ends at 0.846 + 0.148 = 0.994, so both keep the same margin.
constexpr Rect statusPanel{0.006f, 0.01f, 0.28f, 0.14f};
constexpr Rect enemiesPanel{0.846f, 0.01f, 0.148f, 0.14f};
/// The joystick's picture has its bottom left corner in the screen's.
constexpr Rect joystickArea{0, 1 - 2 * joystick::centre.y, 2 * joystick::centre.x, 2 * joystick::centre.y};
constexpr Rect lootLine{0.15f, 0.17f, 0.7f, 0.06f};
constexpr Color trough = Color::hex(0x08090a, 0.9f);
/// A zombie can just be made out behind a plate.
constexpr Color seeThrough = colors::white.withAlpha(0.9f);
/// In screen heights.
constexpr float plateCorner = 0.032f;

constexpr Bilingual reloadCaption{"ПЕРЕЗАРЯДКА", "RELOAD"};

OverlayImage& image(Object& parent, Picture picture, Rect area, Color tint = {}) {
    return parent.addChild("Image").add<OverlayImage>(picture, area, tint);
}

OverlayImage& icon(Object& parent, Picture picture, Rect area, Color tint = {}) {
    OverlayImage& shown = image(parent, picture, area, tint);
    shown.keepShape = true;
    return shown;
}

void plate(Object& parent, Rect area, Plate kind) {
    image(parent, platePicture(kind), area, seeThrough).corner = plateCorner;
    image(parent, "ui/plates/wear", area.inset(0.004f, 0.008f));
}

OverlayImage& rim(Object& parent, Rect area, Color color) {
    OverlayImage& shown = image(parent, "shooter_hud/rim", area, color);
    shown.corner = plateCorner;
    return shown;
}

// The group starts hidden. The component that tests the condition sits on the parent, so it is not
// itself part of what gets hidden.
Object& shownWhile(Object& parent, std::string_view name, std::function<bool()> condition) {
    Object& group = parent.addChild(name).hide();
    parent.add<ShownWhile>(group, std::move(condition));
    return group;
}

// Tests the zone it is given, not the drawn face, so a finger on a key's margin lights the key as
// well.
Object& shownWhileTouched(Object& parent, Rect zone) {
    return shownWhile(parent, "Pressed", [zone] {
        return std::ranges::any_of(input::touches(), [zone](const Touch& touch) { return zones::holds(zone, touch); });
    });
}

/// A steel key that lights up under a finger. It leaves `margin` of its zone free, and gives its face.
Rect key(Object& parent, Rect zone, Vec2 margin = {0.001f, 0.002f}) {
    const Rect face = zone.inset(margin.x, margin.y);
    plate(parent, face, Plate::Button);
    rim(shownWhileTouched(parent, zone), face, palette::text);
    return face;
}

OverlayImage& bar(Object& parent, Rect area, Color color) {
    // The negative inset makes the trough larger than the bar, which leaves a dark edge round it.
    // The caller gets the bar alone, as the trough does not change with the gauge.
    image(parent, Picture::solid(), area.inset(-0.0015f, -0.003f), trough);
    return image(parent, "shooter_hud/bar", area, color);
}

/// A round button with a gauge round its rim.
OverlayImage& dial(Object& parent, Rect area, Picture glyph, Color color) {
    icon(parent, "shooter_hud/disc", area, seeThrough);
    icon(parent, glyph, area.part({0.25f, 0.25f, 0.5f, 0.5f}));
    // The ring is the part that fills and empties, so it is what the caller gets.
    OverlayImage& ring = icon(parent, "shooter_hud/ring", area, color);
    ring.fill = OverlayImage::Fill::Clockwise;
    return ring;
}

// Starts without text: the caller writes it, or passes the label on in a view.
OverlayText& label(Object& parent, Rect area) {
    OverlayText& text = parent.addChild("Label").add<OverlayText>(area);
    text.color = palette::text;
    text.shadow = true;
    text.wrap = false;
    return text;
}

void addStatus(Object& hud, UIShooter::View& view) {
    plate(hud, statusPanel, Plate::Panel);
    const Rect health = statusPanel.part({0.05f, 0.11f, 0.91f, 0.38f});
    const Rect reserve = statusPanel.part({0.05f, 0.51f, 0.91f, 0.38f});
    // Fractions of one row, shared by both rows so that their symbols, gauges and numbers line up.
    constexpr Rect symbol{0, 0, 0.13f, 1}, gauge{0.15f, 0.24f, 0.69f, 0.52f}, number{0.85f, 0, 0.15f, 1};

    icon(hud, "items/bandage", health.part(symbol));
    // Two bars share one area. The pale one comes first and brings the trough; the full one is
    // laid over it as a bare image, since a second trough would cover the pale bar.
    view.healHP = bar(hud, health.part(gauge), palette::good.withAlpha(0.4f));
    view.HP = image(hud, "shooter_hud/bar", health.part(gauge), palette::good);
    view.HPnum = label(hud, health.part(number));

    icon(hud, "items/gun_ammo", reserve.part(symbol));
    view.Ammo = bar(hud, reserve.part(gauge), palette::hazard);
    view.AmmoNum = label(hud, reserve.part(number));
}

/// The small print says what is counted; the number is repeated large enough for a glance.
void addEnemyCounter(Object& hud, UIShooter::View& view) {
    constexpr Rect symbol = enemiesPanel.part({0.12f, 0.1f, 0.32f, 0.58f});
    // Free roam never counts as cleared, whatever the number of kills. The same test, once plain
    // and once negated, drives both groups below, so they take turns.
    const auto cleared = [] { return !ShooterFinish::freeRoam() && ShooterFinish::remainingKills <= 0; };
    plate(hud, enemiesPanel, Plate::Panel);
    view.Enemies = label(hud, enemiesPanel.part({0.04f, 0.64f, 0.92f, 0.28f}));

    Object& fight = shownWhile(hud, "Fight", std::not_fn(cleared));
    icon(fight, "ui/icons/skull", symbol);
    OverlayText& count = label(fight, enemiesPanel.part({0.45f, 0.08f, 0.45f, 0.56f}));
    count.color = palette::hazard;
    // While this group shows, the number can be negative only in free roam, where -12 is written
    // as 12. The label is held by reference, so it has to live as long as the animator; both
    // belong to the same group.
    fight.add<Animator>().addState(
        "Count", [&count](float) { count.text = std::to_string(std::abs(ShooterFinish::remainingKills)); });

    Object& done = shownWhile(hud, "Cleared", cleared);
    rim(done, enemiesPanel, palette::good);
    icon(done, "ui/icons/flag", symbol);
    // A part may reach outside its area: this one is as large as the flag's and starts 0.3 of a
    // width to the right of it.
    icon(done, "ui/icons/tick", symbol.part({1.3f, 0, 1, 1}));
}

void addLootLine(Object& hud, UIShooter::View& view) {
    OverlayImage& band = image(hud, "shooter_hud/message", lootLine, colors::clear);
    OverlayText& message = label(hud, lootLine);
    view.LootLog = message;
    // The band is 1.4 times as wide as the words and centred on the line: words of 0.3 give 0.42,
    // so each side is drawn in by (0.7 - 0.42) / 2 = 0.14. For words wider than 0.5 the inset
    // turns negative and the band outgrows the line. Without words it is transparent, so its width
    // does not matter then.
    band.object().add<Animator>().addState("Fit", [&band, &message](float) {
        const std::optional<Rect> words = message.drawnBox();
        band.color = colors::white.withAlpha(words ? 1 : 0);
        band.area = lootLine.inset((lootLine.w - 1.4f * words.value_or(lootLine).w) / 2, 0);
    });
}

void addPauseButton(Object& hud) {
    const Rect face = key(hud, level_zones::shooter.pause, {0.014f, 0.006f});
    icon(hud, "ui/glyphs/pause", face.part({0.2f, 0.18f, 0.6f, 0.6f}), palette::text);
}

// The joystick's picture gets the whole screen as its area, so joystickArea is what tells
// shooterHudPlates how much of the screen it really covers.
void addJoystick(Object& hud) {
    icon(hud, "shooter_hud/joystick", wholeScreen).object().add<JSize>();
    icon(hud, "shooter_hud/knob", {0, 0, 0.1f, 0.16f}).object().add<JoystickKnob>();
}

void addFireControls(Object& hud, UIShooter::View& view) {
    const Rect trigger = zones::fire.inset(0.01f, 0.008f);
    view.cooldown = dial(hud, trigger, "shooter_hud/crosshair", palette::bad);
    // Lit by a touch anywhere in the fire zone, though drawn only as large as the trigger.
    icon(shownWhileTouched(hud, zones::fire), "ui/glow", trigger, palette::bad.withAlpha(0.7f));

    const Rect reload = key(hud, zones::reload, {0.014f, 0.02f});
    view.reload = dial(hud, reload.part({0.08f, 0.07f, 0.37f, 0.64f}), "shooter_hud/reload", palette::hazard);
    view.Bullets = label(hud, reload.part({0.48f, 0.08f, 0.42f, 0.46f}));
    view.magazine = bar(hud, reload.part({0.49f, 0.55f, 0.4f, 0.09f}), palette::hazard);
    OverlayText& caption = label(hud, reload.part({0.1f, 0.68f, 0.8f, 0.23f}));
    // Read once, while the HUD is built.
    caption.text = reloadCaption.text();
    caption.relativeSize = 1.f / 64;
}

// Fractions of a key's face, stacked without overlap: the picture ends at 0.56, the gauge runs
// from 0.57 to 0.63 and the count from 0.65 to 0.89.
constexpr Rect padPicture{0.08f, 0.1f, 0.84f, 0.46f};
constexpr Rect padGauge{0.14f, 0.57f, 0.72f, 0.06f};
constexpr Rect padCount{0.12f, 0.65f, 0.76f, 0.24f};

// Carries one pad's parts from addSlotPad to addGear. It holds references and owns nothing, so it
// is good only while the pad exists.
struct SlotPad {
    Object& root;
    /// The highlight, the magazine's content, and the reserve.
    std::tuple<OverlayImage&, OverlayImage&, OverlayText&> gauges;
    OverlayImage& weapon;
};

// Slots count from 1 and the tables from 0, hence slot - 1. A slot of 0 would read before their
// start.
SlotPad addSlotPad(Object& hud, int slot) {
    Object& pad = hud.addChild("Slot pad");
    const Rect area = key(pad, zones::slots[slot - 1]);
    const Color color = UIShooter::slotColors[slot - 1].fill;
    OverlayImage& highlight = rim(pad, area, color.withAlpha(1));
    OverlayImage& magazine = bar(pad, area.part(padGauge), color);
    OverlayText& reserve = label(pad, area.part(padCount));
    image(pad, "ui/glow", area.part({0, 0, 1, 0.66f}), palette::text.withAlpha(0.55f));
    // The weapon's image is made last and without a picture. addGear hands it to GearPads along
    // with the function that finds weapon pictures.
    return {pad, {highlight, magazine, reserve}, icon(pad, {}, area.part(padPicture))};
}

void addGear(Object& hud, UIShooter::View& view) {
    GearPads::View gear{.pictureOf = weaponPicture};

    const SlotPad pistol = addSlotPad(hud, weapons::pistolSlot);
    const SlotPad gun = addSlotPad(hud, weapons::mainSlot);
    const SlotPad heavy = addSlotPad(hud, weapons::heavySlot);
    // The order must match SlotPad::gauges: highlight, magazine, reserve. The first two have the
    // same type, so the compiler would not notice if they were swapped.
    std::tie(view.selectPistol, view.fillPistol, view.bulletsPistol) = pistol.gauges;
    std::tie(view.selectGun, view.fillGun, view.bulletsGun) = gun.gauges;
    std::tie(view.selectSuperGun, view.fillSuperGun, view.bulletsSuperGun) = heavy.gauges;
    gear.weapons = {pistol.weapon, gun.weapon, heavy.weapon};
    gear.heavyPad = heavy.root;

    // A badge on the corner of the pistol's key, as one touch works both.
    gear.turret = hud.addChild("Turret badge");
    // Starts 0.04 of the zone's width left of its edge, so the badge hangs over the side, and ends
    // at 0.42.
    constexpr Rect badge = zones::turret.part({-0.04f, 0.02f, 0.46f, 0.54f});
    icon(*gear.turret, "shooter_hud/disc", badge);
    icon(*gear.turret, "items/turret", badge.inset(0.003f, 0.005f));

    const Rect mine = key(hud, zones::mine, {0.011f, 0.002f});
    gear.mine = icon(hud, "items/mine", mine.part({0.1f, 0.04f, 0.8f, 0.66f}));
    gear.mineCount = label(hud, mine.part(padCount));
    gear.mineCount->relativeSize = 1.f / 60;
    // Comes after the last assignment to gear, so that the component starts with a filled view.
    hud.add<GearPads>(gear);
}

} // namespace

Object& addShooterHud() {
    Object& hud = create("HUD").setOrder(order::hud);
    UIShooter::View view;
    addStatus(hud, view);
    addEnemyCounter(hud, view);
    addLootLine(hud, view);
    addPauseButton(hud);
    addJoystick(hud);
    addFireControls(hud, view);
    addGear(hud, view);
    // The calls above fill the view piece by piece, so a new gauge has to be added before this
    // line.
    hud.add<UIShooter>(view);
    return hud;
}

std::vector<Rect> shooterHudPlates() {
    // Lists whole touch zones, which are a little larger than the faces drawn in them. No HUD
    // object is read, so this works before one is built. The loot line is not included.
    std::vector<Rect> plates{statusPanel,   enemiesPanel, level_zones::shooter.pause,
                             joystickArea,  zones::fire,  zones::reload,
                             zones::turret, zones::mine};
    plates.insert(plates.end(), zones::slots.begin(), zones::slots.end());
    return plates;
}

} // namespace scenes
