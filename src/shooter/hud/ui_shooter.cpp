/*
 * Redraws the on-foot HUD every frame from shared state: ammunition and timers from
 * `PlayerShooting`, health from `Player`, the kill count from `ShooterFinish`. Gauges take a ratio
 * from `share`, and texts go through `write`. The loot message is the one thing changed here
 * rather than just read, as its timer runs down and its text is then cleared.
 */
#include "shooter/hud/ui_shooter.h"

#include "engine/engine.h"
#include "profile/bilingual.h"
#include "shooter/arena/shooter_finish.h"
#include "shooter/hero/player.h"
#include "shooter/weapons/player_shooting.h"

using namespace engine;

namespace {

constexpr Bilingual enemiesKilled{"врагов убито: {}", "enemies killed: {}"};
constexpr Bilingual enemiesLeft{"врагов осталось: {}", "enemies left: {}"};

/// Font sizes, as the number of them that fit across the screen.
enum Font { Large = 30, Message = 50, Normal = 70, Small = 90 };

// The size is worked out at each call, so text follows a change of screen width: 1400 across gives
// `Normal` 1400 / 70 = 20.
void write(const UIShooter::Label& label, std::string text, Font font) {
    label->text = std::move(text);
    label->fontSize = screen::width() / font;
}

/// A gauge with no capacity is empty.
template <class Number>
float share(Number part, Number whole) {
    // The casts come before the division, so whole numbers keep their fraction: 6 of 30 cartridges
    // give 0.2, not 0. The result isn't clamped.
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

void showSlot(int number, OverlayImage& highlight, OverlayImage& magazine, const UIShooter::Label& reserve) {
    const PlayerShooting::Slot slot = PlayerShooting::slot(number);
    highlight.setEnabled(number == PlayerShooting::CURGUN);
    magazine.fillAmount = share(slot.curMagazine, slot.Magazine);
    write(reserve, fmt::format("{}/{}", slot.curAmmo, slot.Ammo), Normal);
}

} // namespace

void UIShooter::onFrame() {
    showLoot();
    showSlots();
    showWeapon();
    showHealth();
    showEnemies();
}

void UIShooter::showLoot() const {
    // The text is wiped on any frame that finds no time left, before it is written out, so whoever
    // sets `Lastloot` must set the timer too.
    if (LastlootTimer > 0)
        LastlootTimer -= time::frame();
    else
        Lastloot.clear();
    write(view_.LootLog, Lastloot, Message);
}

void UIShooter::showSlots() const {
    showSlot(weapons::pistolSlot, *view_.selectPistol, *view_.fillPistol, view_.bulletsPistol);
    showSlot(weapons::mainSlot, *view_.selectGun, *view_.fillGun, view_.bulletsGun);
    showSlot(weapons::heavySlot, *view_.selectSuperGun, *view_.fillSuperGun, view_.bulletsSuperGun);
}

void UIShooter::showWeapon() const {
    using Gun = PlayerShooting;
    // Slots count from 1 and the array from 0, so `CURGUN` must be 1 to 3.
    const SlotColors& colors = slotColors[Gun::CURGUN - 1];
    view_.Ammo->color = view_.AmmoNum->color = view_.Bullets->color = view_.magazine->color = colors.fill;
    view_.Ammo->outline = colors.outline;

    const float loaded = share(Gun::curMagazine, Gun::Magazine);
    // Fills up as the wait runs out: with 0.2 of 0.5 seconds left it stands at 0.6.
    view_.cooldown->fillAmount =
        Gun::curRateOfFire > 0 ? share(Gun::RateOfFire - Gun::curRateOfFire, Gun::RateOfFire) : 1;
    view_.reload->fillAmount = Gun::curReload > 0 ? share(Gun::Reload - Gun::curReload, Gun::Reload) : loaded;
    view_.magazine->fillAmount = loaded;
    view_.Ammo->fillAmount = share(Gun::curAmmo, Gun::Ammo + Gun::AddAmmo);
    write(view_.AmmoNum, std::to_string(Gun::curAmmo), Normal);
    write(view_.Bullets, std::to_string(Gun::curMagazine), Large);
}

void UIShooter::showHealth() const {
    view_.HP->fillAmount = share(Player::curHP, Player::HP);
    // `healHP` is what he has yet to regain, so it is added on: 40 health and 25 to come, of 100,
    // reach 0.65 behind a bar of 0.4.
    view_.healHP->fillAmount = share(Player::healHP + Player::curHP, Player::HP);
    write(view_.HPnum, std::to_string(floorToInt(Player::curHP)), Normal);
}

void UIShooter::showEnemies() const {
    const int remaining = ShooterFinish::remainingKills;
    // In free roam the count is negated for display: -12 reads as 12 killed.
    write(view_.Enemies, ShooterFinish::freeRoam() ? enemiesKilled.with(-remaining) : enemiesLeft.with(remaining),
          Small);
}
