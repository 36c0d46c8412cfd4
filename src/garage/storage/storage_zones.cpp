/*
 * Turns touches into storage actions: opening, closing, selecting a slot and exchanging. It
 * changes the shared Slot and SlotOld, and the display redraws when they differ.
 */
#include "garage/storage/storage_zones.h"

#include "garage/control/controller.h"
#include "garage/storage/storage_items.h"
#include "profile/ad_mob.h"
#include "profile/fuel.h"
#include "profile/saving.h"
#include "profile/screen_state.h"

using namespace MainMenu;

namespace Storage {
namespace {

void open() {
    StorageOn = true;
    // A player who cannot start a level has most likely come for fuel.
    Slot = enoughFuel() ? noSlot : fuelSlot;
    // Neither noSlot nor fuelSlot is -1, so the display redraws even if Slot kept its value.
    SlotOld = -1;
    clearItemTexts();
}

bool pay(const Offer& offer) {
    return offer.payment == Payment::Money ? profile::spendMoney(offer.price) : profile::spendBatteries(offer.price);
}

// Finds the advert service without a null check, so advertMissing() must have been ruled out
// first.
void exchange(const Item& item, const Offer& offer) {
    SlotOld = -1;
    if (offer.payment == Payment::Advert) {
        adbattery = offer.gain;
        AdMob::find()->show(rewardContext::GarageBatteries);
    } else if (item.slot == fuelSlot) {
        // The tank is tested before paying, so a full one costs no battery.
        if (petrol < MAXpetrol && pay(offer))
            profile::addFuel(offer.gain * petrolCoef);
    } else if (pay(offer)) {
        profile::addBoosters(item.booster, offer.gain);
    }
}

} // namespace

bool advertMissing() {
    const AdMob* adverts = AdMob::find();
    return Slot == batterySlot && !(adverts && adverts->isLoaded());
}

void Zones::onScreenGui() {
    if (MenuScreen != menuScreen::Settings && zone(garage_zones::upLeft))
        StorageOn ? closeStorage() : open();
    if (!StorageOn)
        return;

    for (const Item& item : items())
        if (zone(slotZone(item.slot)))
            Slot = item.slot;
    // Slot may have changed just above, so the offer is looked up afresh.
    if (const Item* item = itemIn(Slot); item && item->offer && !advertMissing() && zone(exchangeZone))
        exchange(*item, *item->offer);
    if (swiped(Swipe::Up))
        closeStorage();
}

} // namespace Storage
