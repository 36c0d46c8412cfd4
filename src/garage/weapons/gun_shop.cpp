/*
 * Runs the weapons screen as a loop over shared state. Touches only write `gunPage`, `Slot` and
 * `BuyStatus`; `onFrame` compares the first two with the values drawn last and calls `redraw` when
 * they differ. `redraw` selects the offer, which either equips it, shows the missing stars or puts
 * it up for sale. A purchase goes through the same path again, by resetting `OldSlot`.
 */
#include "garage/weapons/gun_shop.h"

#include "garage/control/controller.h"
#include "garage/weapons/weapon_zones.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"
#include "shooter/weapons/player_shooting.h"

using namespace engine;
using weapon_shop::Offer;
using weapon_shop::offers;

namespace {

constexpr Bilingual toTheRange{"отправиться на полигон", "go to the shooting range"};

// One page's keys for its weapon id and its shop slot. The fresh weapons 0 and 23 are the first
// offers of pages 1 and 2.
struct SavedPage {
    const char* weaponKey;
    const char* slotKey;
    int freshWeapon;
};

/// The save has room for a fourth page, of devices.
constexpr auto savedPages = std::to_array<SavedPage>({
    {"Lastpistol", "LastpistolSlot", 0},
    {"Lastgun", "LastgunSlot", 23},
    {"Lastsupergun", "LastsupergunSlot", weapons::none},
    {"Lastdevice", "LastdeviceSlot", weapons::none},
});

// Returns a reference, so that `onStart` can load into the slot and `equipSelected` can store
// through it.
int& loadout(int page) {
    return page <= GunShop::pageCount ? PlayerShooting::slot(page).weapon : PlayerShooting::DEVICE;
}

std::string ownedKey(int weapon) {
    return "gun" + std::to_string(weapon);
}

// The grid has 20 cells but the pistol page only 6 offers, so slots 7 to 20 are empty there.
// `offerAt` does not check this itself.
bool onPage(int shopSlot) {
    return shopSlot >= 1 && shopSlot <= std::ssize(offers(GunShop::gunPage));
}

const Offer& offerAt(int shopSlot) {
    return offers(GunShop::gunPage)[shopSlot - 1];
}

/// The free weapon stands in for a slot that the page does not have.
int savedSlot() {
    const int saved = prefs::readInt(savedPages[GunShop::gunPage - 1].slotKey);
    return onPage(saved) ? saved : 1;
}

// Saves the shop slot as well as the weapon id: `savedSlot` needs the one to reopen the page,
// `onStart` the other to restore the loadout.
void equipSelected() {
    const SavedPage& saved = savedPages[GunShop::gunPage - 1];
    profile::store(GunShop::LastSlot, saved.slotKey, GunShop::Slot);
    profile::store(loadout(GunShop::gunPage), saved.weaponKey, GunShop::curnum);
}

// The weapon to try was already put into `PolygonGun` by `select`, whether it is owned or not.
void goToTheRange() {
    GunShop::OnPolygon = true;
    LevelInfo::sceneStage = LevelInfo::Stage1 = stageKind::Shooter;
    LevelInfo::Stage2.clear();
    LevelInfo::scenenum = LevelInfo::lastscenenum = 1;
    LevelInfo::LevelName = levelName::Range;
    scene::load(sceneName::Range);
}

} // namespace

GunShop::GunShop(const View& view) : GarageScreen(menuScreen::Weapons), view_(view) {}

void GunShop::onStart() {
    for (int page = 1; page <= std::ssize(savedPages); ++page) {
        const SavedPage& saved = savedPages[page - 1];
        if (!prefs::has(saved.slotKey))
            prefs::writeInt(saved.slotKey, 1);
        loadout(page) = profile::load(saved.weaponKey, saved.freshWeapon);
    }
    // Starts at 1 because weapon 0 is the free first pistol, whose flag `owns` does not consult.
    for (int weapon = 1; weapon < std::ssize(gun); ++weapon)
        gun[weapon] = prefs::readInt(ownedKey(weapon));
    // `savedSlot` never returns 0, so the first frame is sure to redraw.
    OldSlot = 0;
    Slot = savedSlot();
}

void GunShop::onFrame() {
    if (gunPage != OldGunPage) {
        OldGunPage = gunPage;
        // The old slot number would mean another weapon on the new page, so the page opens on its
        // own saved slot.
        Slot = savedSlot();
        redraw();
    } else if (Slot != OldSlot && onPage(Slot)) {
        redraw();
    }
    // In every frame, so that they follow the language setting.
    writeTexts();
    // Comes after the redraw, which resets `BuyStatus`: a press together with a new selection buys
    // nothing.
    if (BuyStatus == buyStatus::Pressed)
        purchase();
}

void GunShop::onScreenGui() {
    using namespace MainMenu;
    if (swiped(Swipe::Up, Finger::Kept) || zone(garage_zones::upRight)) {
        lev = grid::ground;
        // Drops a selection that was not equipped.
        Slot = LastSlot;
    }
    for (int place = 0; place < pageCount; ++place)
        if (zone(weapon_zones::tab(place)))
            gunPage = place + 1;
    for (int place = 0; place < slotCount; ++place)
        if (zone(weapon_zones::slot(place)))
            Slot = place + 1;
    if (BuyStatus == buyStatus::Offered && zone(weapon_zones::buy))
        BuyStatus = buyStatus::Pressed;
    if (zone(weapon_zones::range))
        goToTheRange();
}

void GunShop::redraw() {
    OldSlot = shownSlot_ = Slot;
    // The order matters: `Off` hides what `select` may show again, and `select` sets the `curnum`,
    // `Currency` and `LastSlot` that the lines below it read.
    Off();
    select();
    view_.page[gunPage - 1]->show();
    view_.Apage[gunPage - 1]->show();
    view_.preview->picture = view_.pictureOf(curnum);
    view_.IconMoney->setActive(Currency == currency::money);
    view_.IconBattery->setActive(Currency == currency::battery);
    showSlots();
}

void GunShop::Off() const {
    BuyStatus = buyStatus::Idle;
    view_.LockedStars->hide();
    view_.BuyButton->hide();
    for (int page = 0; page < pageCount; ++page) {
        view_.page[page]->hide();
        view_.Apage[page]->hide();
    }
}

void GunShop::select() {
    const Offer& offer = offerAt(Slot);
    curnum = offer.id;
    Price = offer.price;
    Currency = offer.currency;
    Stars = offer.stars;
    PlayerShooting::PolygonType = gunPage;
    PlayerShooting::PolygonGun = curnum;

    // Ownership comes before stars, so a bought weapon is not locked again. The SMG, for instance,
    // is offered from 1 star on; whether the player has its 700 money is found out only in
    // `purchase`.
    const bool curgun = owns(Slot);
    if (curgun) {
        equipSelected();
    } else if (LevelInfo::stars < Stars) {
        view_.LockedStars->show();
    } else {
        view_.BuyButton->show();
        BuyStatus = buyStatus::Offered;
    }
}

void GunShop::showSlots() const {
    for (int shopSlot = 1; shopSlot <= slotCount; ++shopSlot) {
        view_.slot[shopSlot - 1]->setActive(shopSlot != LastSlot);
        view_.Aslot[shopSlot - 1]->setActive(shopSlot == Slot);
        // `onPage` must come first, since `owns` would read past the end of the offers for an
        // empty cell.
        view_.lock[shopSlot - 1]->setActive(onPage(shopSlot) && !owns(shopSlot));
    }
}

void GunShop::writeTexts() const {
    // Uses `shownSlot_`, as `Slot` may stand on an empty cell that has no offer.
    view_.TextName->text = offerAt(shownSlot_).name.text();
    view_.TextPoligon->text = toTheRange.text();
    view_.TextStars->text = std::to_string(Stars);
    view_.TextPrice->text = std::to_string(Price);
    view_.ownStars->text = std::to_string(LevelInfo::stars);
}

void GunShop::purchase() {
    const bool paid = currency::spend(Currency, Price);
    // A failed payment puts the offer back, so the button can be pressed again.
    BuyStatus = paid ? buyStatus::Idle : buyStatus::Offered;
    if (!paid)
        return;
    profile::store(gun[curnum], ownedKey(curnum), 1);
    // The redraw equips it, also when an empty cell was touched since it was selected.
    Slot = shownSlot_;
    // Makes the next frame redraw although the slot is the same; `select` then finds the weapon
    // owned.
    OldSlot = 0;
}

bool GunShop::owns(int shopSlot) const {
    // The test for slot 1 also guards the index: the first offer of page 3 has id -1, which `gun`
    // has no place for.
    return shopSlot == 1 || gun[offerAt(shopSlot).id] == 1;
}
