#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "garage/control/garage_screen.h"
#include "garage/weapons/weapon_offers.h"

#include <array>

/// The weapons screen. It loads the saved loadout, sells weapons, equips an owned one as soon as it is selected, and
/// lends any of them to the shooting range.
class GunShop : public GarageScreen {
public:
    static constexpr int pageCount = 3;
    static constexpr int slotCount = 20;
    static constexpr int lastWeapon = 25;

    /// A `buyStatus`.
    static inline std::string& BuyStatus = engine::shared<std::string>();
    /// Shop slots count from 1: the selected one, the equipped one, and the one drawn last (0 forces a redraw).
    static inline int& Slot = engine::shared(1);
    static inline int& LastSlot = engine::shared(1);
    static inline int& OldSlot = engine::shared(0);
    /// The page that shows, and the one drawn last.
    static inline int& gunPage = engine::shared(2);
    static inline int& OldGunPage = engine::shared(2);
    /// The player has left for the range, and comes back to this screen.
    static inline bool& OnPolygon = engine::shared(false);

    // The selected weapon
    static inline int& curnum = engine::shared(0);
    static inline int& Stars = engine::shared(0);
    static inline int& Price = engine::shared(0);
    static inline std::string& Currency = engine::shared<std::string>(currency::money);

    struct View {
        engine::Ref<engine::Text> TextName, TextPrice, TextStars, TextPoligon, ownStars;
        engine::Ref<engine::Object> BuyButton, LockedStars, IconMoney, IconBattery;
        /// The selected weapon's picture.
        engine::Ref<engine::Sprite> preview;
        engine::Picture (*pictureOf)(int weapon);
        /// Each page's weapons, and its lit tab.
        std::array<engine::Ref<engine::Object>, pageCount> page, Apage;
        /// Each shop slot's cover, which the equipped one lacks; its selection marker; and its padlock.
        std::array<engine::Ref<engine::Object>, slotCount> slot, Aslot, lock;
    };

    explicit GunShop(const View& view);

private:
    void onStart() override;
    void onFrame() override;
    void onScreenGui() override;

    void redraw();
    void Off() const;
    void select();
    void showSlots() const;
    void writeTexts() const;
    void purchase();
    bool owns(int shopSlot) const;

    View view_;
    /// Owned flags by weapon id: 1 once it is bought.
    std::array<int, lastWeapon + 1> gun{};
    /// The shop slot of the weapon on show. `Slot` leaves it for an empty cell without a redraw.
    int shownSlot_ = 1;
};
