#pragma once

#include "engine/core/shared.h"
#include "engine/draw/overlay_image.h"
#include "engine/draw/text.h"

#include <array>

/// The on-foot HUD's gauges and counters.
class UIShooter : public engine::Behaviour {
public:
    /// What the hero picked up last, and the seconds that this is still shown.
    static inline std::string& Lastloot = engine::shared<std::string>();
    static inline float& LastlootTimer = engine::shared(0.f);

    struct SlotColors {
        engine::Color fill;
        engine::Color outline;
    };
    /// Pistol, main gun, heavy gun. Each one's ammunition pick-up has the same colour.
    static constexpr std::array<SlotColors, 3> slotColors{{
        {engine::Color::bytes(248, 165, 69, 216), engine::Color::bytes(161, 89, 0)},
        {engine::Color::bytes(240, 185, 5, 216), engine::Color::bytes(161, 124, 0)},
        {engine::Color::bytes(241, 85, 85, 216), engine::Color::bytes(161, 7, 0)},
    }};

    using Image = engine::Ref<engine::OverlayImage>;
    using Label = engine::Ref<engine::OverlayText>;

    struct View {
        Image cooldown, reload, magazine;
        /// `healHP` lies under `HP`, and reaches as far as he will heal.
        Image HP, healHP, Ammo;
        Label HPnum, AmmoNum, Enemies, Bullets, LootLog;
        /// Each slot's highlight, its magazine's content, and its reserve.
        Image selectPistol, selectGun, selectSuperGun;
        Image fillPistol, fillGun, fillSuperGun;
        Label bulletsPistol, bulletsGun, bulletsSuperGun;
    };

    explicit UIShooter(const View& view) : view_(view) {}

private:
    void onFrame() override;

    void showLoot() const;
    void showSlots() const;
    void showWeapon() const;
    void showHealth() const;
    void showEnemies() const;

    View view_;
};
