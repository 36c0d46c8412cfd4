#include "scenes/shooter/shooter_hud.h"

#include "engine/engine.h"
#include "race/level/level_zones.h"
#include "scenes/kit/style.h"
#include "scenes/shooter/weapon_pictures.h"
#include "shooter/hud/gear_pads.h"
#include "shooter/hud/joystick.h"
#include "shooter/hud/ui_shooter.h"
#include "shooter/hud/zones.h"
#include "shooter/weapons/weapon_table.h"

#include <tuple>

using namespace engine;

namespace scenes {
namespace {

namespace zones = shooter_zones;

constexpr Rect statusPanel{0.008f, 0.014f, 0.27f, 0.125f};
constexpr Rect enemiesPanel{0.848f, 0.014f, 0.144f, 0.066f};
constexpr Rect lootLine{0.15f, 0.15f, 0.7f, 0.06f};
constexpr Color trough = Color::hex(0x08090a, 0.75f);

OverlayImage& image(Object& parent, Picture picture, Rect area, Color tint = {}) {
    return parent.addChild("Image").add<OverlayImage>(picture, area, tint);
}

OverlayImage& icon(Object& parent, Picture picture, Rect area, Color tint = {}) {
    OverlayImage& shown = image(parent, picture, area, tint);
    shown.keepShape = true;
    return shown;
}

OverlayImage& plate(Object& parent, Rect area, Picture picture = "shooter_hud/pad", Color tint = {}) {
    OverlayImage& shown = image(parent, picture, area, tint);
    shown.corner = 0.024f;
    return shown;
}

/// A pad is a little smaller than its zone, to leave a gap between neighbours.
Rect padOf(Rect zone) {
    return zone.inset(0.002f, 0.004f);
}

OverlayImage& bar(Object& parent, Rect area, Color color) {
    image(parent, Picture::solid(), area.inset(-0.0015f, -0.003f), trough);
    return image(parent, "shooter_hud/bar", area, color);
}

/// A round button with a gauge round its rim.
OverlayImage& dial(Object& parent, Rect area, Picture glyph, Color color) {
    icon(parent, "shooter_hud/disc", area);
    icon(parent, glyph, area.part({0.22f, 0.22f, 0.56f, 0.56f}));
    OverlayImage& ring = icon(parent, "shooter_hud/ring", area, color);
    ring.fill = OverlayImage::Fill::Clockwise;
    return ring;
}

OverlayText& label(Object& parent, Rect area) {
    OverlayText& text = parent.addChild("Label").add<OverlayText>(area);
    text.color = palette::text;
    text.shadow = true;
    text.wrap = false;
    return text;
}

void addStatus(Object& hud, UIShooter::View& view) {
    plate(hud, statusPanel);
    const Rect health = statusPanel.part({0.03f, 0.08f, 0.94f, 0.42f});
    const Rect reserve = statusPanel.part({0.03f, 0.5f, 0.94f, 0.42f});
    constexpr Rect symbol{0, 0, 0.13f, 1}, gauge{0.15f, 0.24f, 0.69f, 0.52f}, number{0.85f, 0, 0.15f, 1};

    icon(hud, "items/bandage", health.part(symbol));
    view.healHP = bar(hud, health.part(gauge), palette::good.withAlpha(0.4f));
    view.HP = image(hud, "shooter_hud/bar", health.part(gauge), palette::good);
    view.HPnum = label(hud, health.part(number));

    icon(hud, "items/gun_ammo", reserve.part(symbol));
    view.Ammo = bar(hud, reserve.part(gauge), palette::hazard);
    view.AmmoNum = label(hud, reserve.part(number));

    plate(hud, enemiesPanel);
    icon(hud, "ui/icons/skull", enemiesPanel.part({0.04f, 0.14f, 0.18f, 0.72f}));
    view.Enemies = label(hud, enemiesPanel.part({0.22f, 0, 0.75f, 1}));
    view.LootLog = label(hud, lootLine);
}

void addPauseButton(Object& hud) {
    const Rect button = level_zones::shooter.pause.inset(0.018f, 0.012f);
    plate(hud, button);
    icon(hud, "ui/glyphs/pause", button.part({0.2f, 0.2f, 0.6f, 0.6f}), palette::text);
}

void addJoystick(Object& hud) {
    icon(hud, "shooter_hud/joystick", wholeScreen).object().add<JSize>();
    icon(hud, "shooter_hud/knob", {0, 0, 0.1f, 0.16f}).object().add<JoystickKnob>();
}

void addFireControls(Object& hud, UIShooter::View& view) {
    view.cooldown = dial(hud, zones::fire.inset(0.01f, 0.012f), "shooter_hud/crosshair", palette::bad);

    const Rect reload = zones::reload.inset(0.012f, 0.026f);
    plate(hud, reload);
    view.reload = dial(hud, reload.part({0.03f, 0.08f, 0.43f, 0.84f}), "shooter_hud/reload", palette::text);
    view.Bullets = label(hud, reload.part({0.48f, 0.1f, 0.46f, 0.58f}));
    view.magazine = bar(hud, reload.part({0.5f, 0.72f, 0.42f, 0.1f}), palette::hazard);
}

constexpr Rect padPicture{0.06f, 0.08f, 0.88f, 0.5f};
constexpr Rect padGauge{0.12f, 0.6f, 0.76f, 0.06f};
constexpr Rect padCount{0.05f, 0.68f, 0.9f, 0.26f};

struct SlotPad {
    Object& root;
    /// The highlight, the magazine's content, and the reserve.
    std::tuple<OverlayImage&, OverlayImage&, OverlayText&> gauges;
    OverlayImage& weapon;
};

SlotPad addSlotPad(Object& hud, int slot) {
    Object& pad = hud.addChild("Slot pad");
    const Rect area = padOf(zones::slots[slot - 1]);
    const Color color = UIShooter::slotColors[slot - 1].fill;
    plate(pad, area);
    OverlayImage& highlight = plate(pad, area, "shooter_hud/rim", color.withAlpha(1));
    OverlayImage& magazine = bar(pad, area.part(padGauge), color);
    OverlayText& reserve = label(pad, area.part(padCount));
    image(pad, "ui/glow", area.part({0, 0, 1, 0.66f}), palette::text.withAlpha(0.55f));
    return {pad, {highlight, magazine, reserve}, icon(pad, {}, area.part(padPicture))};
}

void addGear(Object& hud, UIShooter::View& view) {
    GearPads::View gear{.pictureOf = weaponPicture};

    // The turret's pad lies under the pistol's and shows at its left, as one touch works both.
    gear.turret = hud.addChild("Turret pad");
    const Rect turret = padOf(zones::turret);
    plate(*gear.turret, turret);

    const SlotPad pistol = addSlotPad(hud, weapons::pistolSlot);
    const SlotPad gun = addSlotPad(hud, weapons::mainSlot);
    const SlotPad heavy = addSlotPad(hud, weapons::heavySlot);
    std::tie(view.selectPistol, view.fillPistol, view.bulletsPistol) = pistol.gauges;
    std::tie(view.selectGun, view.fillGun, view.bulletsGun) = gun.gauges;
    std::tie(view.selectSuperGun, view.fillSuperGun, view.bulletsSuperGun) = heavy.gauges;
    gear.weapons = {pistol.weapon, gun.weapon, heavy.weapon};
    gear.heavyPad = heavy.root;
    gear.pistolAlone = gear.weapons.front()->area;
    gear.pistolBesideTurret = turret.part({0.36f, 0.08f, 0.64f, 0.5f});
    icon(*gear.turret, "items/turret", turret.part({0.01f, 0.04f, 0.46f, 0.56f})).object().setOrder(1);

    const Rect mine = padOf(zones::mine).inset(0.008f, 0);
    plate(hud, mine);
    gear.mine = icon(hud, "items/mine", mine.part({0.1f, 0.04f, 0.8f, 0.66f}));
    gear.mineCount = label(hud, mine.part(padCount));
    gear.mineCount->relativeSize = 1.f / 60;
    hud.add<GearPads>(gear);
}

} // namespace

Object& addShooterHud() {
    Object& hud = create("HUD").setOrder(order::hud);
    UIShooter::View view;
    addStatus(hud, view);
    addPauseButton(hud);
    addJoystick(hud);
    addFireControls(hud, view);
    addGear(hud, view);
    hud.add<UIShooter>(view);
    return hud;
}

} // namespace scenes
