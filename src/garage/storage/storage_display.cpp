/*
 * Draws the storage from the shared Slot, SlotOld and StorageOn. onFrame() compares the two slots
 * and calls redraw() for the highlight, texts and offer only when they differ, so other code
 * forces a redraw by spoiling SlotOld. The counts are rewritten each frame while the storage is
 * open.
 */
#include "garage/storage/storage_display.h"

#include "garage/font_sizes.h"
#include "profile/screen_state.h"

using namespace engine;

namespace Storage {
namespace {

// Fuel is kept in petrolCoef parts to a shown unit, and the integer division drops an unfinished
// unit.
std::string countText(const Item& item) {
    if (item.slot == fuelSlot)
        return fmt::format("{}/{}", item.stock / MainMenu::petrolCoef, MainMenu::MAXpetrol / MainMenu::petrolCoef);
    return std::to_string(item.stock);
}

} // namespace

void Display::onStart() {
    // The two values differ, so the first onFrame() sees a change and redraws.
    Slot = -1;
    SlotOld = -2;
}

void Display::onFrame() {
    parts_.TextStorageName->fontSize = fontSize::name();
    parts_.TextStorageOpicanie->fontSize = fontSize::description();
    if (Slot != SlotOld) {
        SlotOld = Slot;
        redraw();
    }
    // The tank fills by the clock while the storage stays open, and the counts keep up with it.
    if (MainMenu::StorageOn)
        writeCounts();
}

void Display::writeCounts() {
    for (const Cell& cell : parts_.cells)
        cell.TextResNum->text = countText(*cell.item);
}

void Display::redraw() {
    const Item* selected = MainMenu::StorageOn ? itemIn(Slot) : nullptr;
    writeCounts();
    // Compares addresses, not contents, so a cell must point into the table that itemIn()
    // searches.
    for (const Cell& cell : parts_.cells)
        cell.active->setActive(cell.item == selected);
    parts_.TextStorageName->text = selected ? selected->name.text() : "";
    parts_.TextStorageOpicanie->text = selected ? selected->description.with(MainMenu::petrolCoef) : "";

    const bool offered = selected && selected->offer;
    parts_.BuyButton->setActive(offered);
    if (offered)
        drawOffer(*selected->offer);
}

void Display::drawOffer(const Offer& offer) {
    const bool advert = offer.payment == Payment::Advert;
    parts_.TextBuy->text = advert ? "GET" : "BUY";
    parts_.TextPrice->text = advert ? "" : "PRICE";
    parts_.TextBuyNum->text = fmt::format("+{}", offer.gain);
    parts_.TextPriceNum->text = advert ? "ad video" : fmt::format("-{}", offer.price);
    parts_.iconMoneyPrice->setActive(offer.payment == Payment::Money);
    parts_.iconBatteryPrice->setActive(offer.payment == Payment::Batteries);
    parts_.iconPlayPrice->setActive(advert);
}

} // namespace Storage
