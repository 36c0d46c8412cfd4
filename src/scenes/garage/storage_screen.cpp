/*
 * Builds the storage screen: item cells above, and below them a details panel with the chosen
 * item's picture, offer and text. Each helper draws its piece and hands back or stores the handles
 * that change later, all gathered in one Parts. The texts to be filled in start empty, and the
 * chosen pictures and the offer start hidden. addStorageScreen moves the finished Parts into
 * Storage::Display last, once every handle is set.
 */
#include "garage/storage/storage_display.h"
#include "garage/storage/storage_zones.h"
#include "garage/zones.h"
#include "profile/screen_state.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/garage/themed_panel.h"

using namespace engine;

namespace scenes {
namespace {

using Parts = Storage::Display::Parts;

constexpr Rect details{0.02f, 0.612f, 0.96f, 0.378f};
/// The selected item's large picture, beside its offer.
constexpr Rect showcase{0.05f, Storage::exchangeZone.y, 0.45f, Storage::exchangeZone.h};

// Tints the fuel slot's icon green and draws the others in their own colours, the same way in the
// cell and in the large picture.
void addItemIcon(const Layout& layout, const Storage::Item& item, Rect area) {
    layout.icon(item.icon, area, item.slot == Storage::fuelSlot ? palette::good : colors::white);
}

// Draws one cell together with its hidden "chosen item" group. The returned Cell keeps a pointer
// to `item`, so the item must outlive the display.
Storage::Display::Cell addSlot(const Layout& cell, const Storage::Item& item) {
    const Rect zone = Storage::slotZone(item.slot);
    cell.plate(cell.inset(zone, 3), Plate::Well);

    // One group holds both the highlighted plate in the cell and the large picture in the details
    // panel, so a single switch shows or hides the two together. Its plate is inset by 2 against
    // the well's 3, so it covers the well's rim.
    const Layout chosen = cell.group("chosen item");
    chosen.plate(cell.inset(zone, 2), Plate::Chosen);
    // An item with an offer stands at the left to leave room for it. One without is centred: (1 -
    // 0.45) / 2 = 0.275.
    const Rect stand = item.offer ? showcase : Rect{0.275f, showcase.y, showcase.w, showcase.h};
    chosen.icon("ui/glow", stand, palette::hazard.withAlpha(0.3f));
    addItemIcon(chosen, item, stand.inset(0.1f, 0.022f));

    addItemIcon(cell, item, zone.part({0.2f, 0.1f, 0.6f, 0.54f}));
    if (item.offer)
        cell.icon("ui/glyphs/plus", zone.part({0.76f, 0.1f, 0.15f, 0.18f}), palette::good);
    return {&item, cell.text("", zone.part({0.08f, 0.65f, 0.84f, 0.27f}), {.size = 20}), chosen.object().hide()};
}

void addOffer(const Layout& cell, Parts& parts) {
    const Rect zone = cell.inset(Storage::exchangeZone, 6);
    const Rect gain = zone.part({0.09f, 0.12f, 0.82f, 0.36f});
    const Rect price = zone.part({0.09f, 0.56f, 0.82f, 0.3f});
    // The three currency icons below share this box, so no more than one should be active at a
    // time. It starts at 0.78 of the price plate, just clear of the number, which ends at 0.76.
    const Rect currency = price.part({0.78f, 0, 0.21f, 1}).inset(0, 0.003f);

    const Layout offer = cell.group("offer");
    parts.BuyButton = offer.object().hide();
    offer.plate(zone, Plate::Primary);
    parts.TextBuy =
        offer.text("", gain.part({0.02f, 0, 0.46f, 1}), {.size = 32, .color = palette::ink, .align = Align::Left});
    parts.TextBuyNum =
        offer.text("", gain.part({0.5f, 0, 0.48f, 1}), {.size = 34, .color = palette::ink, .align = Align::Right});

    offer.plate(price, Plate::Well);
    parts.TextPrice =
        offer.text("", price.part({0.05f, 0, 0.35f, 1}), {.size = 18, .color = palette::dim, .align = Align::Left});
    parts.TextPriceNum = offer.text("", price.part({0.1f, 0, 0.66f, 1}), {.size = 24, .align = Align::Right});
    parts.iconMoneyPrice = offer.icon("ui/icons/money", currency).object();
    parts.iconBatteryPrice = offer.icon("ui/icons/battery", currency).object();
    parts.iconPlayPrice = offer.icon("ui/icons/advert", currency).object();

    // Belongs to the offer group, so it can be seen only while the offer is. The veil covers the
    // offer, and the words sit just above it, where the veil doesn't dim them.
    const Layout unavailable = offer.groupShownWhile("no advert", Storage::advertMissing);
    unavailable.plate(zone, Plate::Flat, palette::veil);
    unavailable.label({"[видео не загружено]", "[no video loaded]"}, {zone.x, zone.y - 0.026f, zone.w, 0.024f},
                      {.size = 17, .color = palette::bad});
}

void addDescription(const Layout& cell, Parts& parts) {
    cell.plate({0.05f, 0.805f, 0.9f, 0.168f}, Plate::Well);
    parts.TextStorageName = cell.object().addChild("item name").add<OverlayText>(Rect{0.07f, 0.81f, 0.86f, 0.036f});
    parts.TextStorageName->color = palette::hazard;
    parts.TextStorageOpicanie =
        cell.object().addChild("item description").add<OverlayText>(Rect{0.07f, 0.848f, 0.86f, 0.12f});
    parts.TextStorageOpicanie->color = palette::text;
    parts.TextStorageOpicanie->bold = false;
    parts.TextStorageOpicanie->verticalAlign = VerticalAlign::Top;

    // Fills the same well as the name and description, so it shows only while Storage::Slot holds
    // no item. The box icon ends at about 0.78 of the screen's height, above the well's top at
    // 0.805.
    const Layout hint = cell.groupShownWhile("storage hint", [] { return !Storage::itemIn(Storage::Slot); });
    hint.icon("ui/icons/supply_box", details.part({0.3f, 0.12f, 0.4f, 0.32f}));
    hint.label(
        {"Выберите предмет, чтобы узнать о нём или пополнить запас", "Choose an item to read about it or to stock up"},
        {0.1f, 0.82f, 0.8f, 0.138f}, {.color = palette::dim, .wrap = true});
}

} // namespace

void addStorageScreen(const Layout& cell) {
    addScreenTitle(cell, {"СКЛАД", "STORAGE"}, garage_zones::upRight.inset(0.02f, 0.022f));
    addThemedPanel(cell, {0.02f, 0.193f, 0.96f, 0.417f});
    cell.hazardStrip({0.056f, 0.324f, 0.888f, 0.008f});
    addThemedPanel(cell, details);
    cell.label({"Расходники и броня", "Boosters and armor"}, {0.08f, 0.355f, 0.84f, 0.036f}, {.shadow = true});

    Parts parts;
    for (const Storage::Item& item : Storage::items())
        parts.cells.push_back(addSlot(cell, item));
    addOffer(cell, parts);
    addDescription(cell, parts);

    cell.object().add<Storage::Display>(std::move(parts));
    cell.object().add<Storage::Zones>();
}

} // namespace scenes
