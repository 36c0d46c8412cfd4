/*
 * Builds the weapon shop: a showcase, a grid of cells with three pages of offers over it, page
 * tabs, the terms of purchase and the action zone. The grid's backing, locks and frames are made
 * once and shared by the pages, so only names and pictures belong to a page. Each helper fills
 * part of one local GunShop::View, and addWeaponsScreen hands it to GunShop when all of it is set.
 * The order of the calls is also the order of drawing, from the cells up to the marks.
 */
#include "garage/weapons/gun_shop.h"
#include "garage/weapons/weapon_zones.h"
#include "race/helpers/shown_while.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/kit/closed_plate.h"
#include "scenes/shooter/weapon_pictures.h"

using namespace engine;

namespace scenes {
namespace {

namespace zones = weapon_zones;

struct Tab {
    Words name;
    /// The weapon that stands for the page.
    int emblem;
};

// In page order: entry 0 is the tab of page 1. Each emblem is a weapon id for weaponPicture.
constexpr std::array<Tab, GunShop::pageCount> tabs{{
    {{"Пистолет", "Pistol"}, 0},
    {{"Основное", "Main gun"}, 1},
    {{"Тяжёлое", "Heavy gun"}, 10},
}};

// The one source of a cell's bounds. Backing, pages and marks all measure from it, so they stay
// aligned.
Rect cellOf(const Layout& screen, int place) {
    return screen.inset(zones::slot(place), 2);
}

void addShowcase(const Layout& screen, GunShop::View& view) {
    constexpr Rect showcase{0.012f, 0.2f, 0.976f, 0.097f};
    screen.plate(showcase, Plate::Well);
    screen.picture("ui/glow", showcase.part({0.02f, 0.04f, 0.48f, 0.92f}), palette::hazard.withAlpha(0.55f));
    // Starts with weapon 0 in the picture and no name beside it. The view also carries
    // weaponPicture itself, as pictureOf, for finding the picture of another id.
    view.preview = screen.icon(weaponPicture(0), showcase.part({0.03f, 0.05f, 0.46f, 0.9f}));
    view.TextName = screen.text("", showcase.part({0.52f, 0.1f, 0.45f, 0.8f}),
                                {.size = 26, .color = palette::hazard, .wrap = true});
}

/// Every cell is lit green underneath; its cover comes off for the weapon that the hero carries.
void addCells(const Layout& screen, GunShop::View& view) {
    for (int place = 0; place < GunShop::slotCount; ++place) {
        const Rect cell = cellOf(screen, place);
        // Inset by 1 so that the cover, which has the cell's full size, hides the green entirely.
        // The tick lies under the cover too and appears with it gone.
        screen.plate(screen.inset(cell, 1), Plate::Flat, Color::hex(0x3f6428));
        screen.icon("ui/glyphs/tick", cell.part({0.78f, 0.07f, 0.17f, 0.22f}), palette::good);
        view.slot[place] = screen.plate(cell, Plate::Well).object();
    }
}

// `number` counts from 1. Offers fill the cells in the order they are listed, and a page must not
// have more of them than GunShop::slotCount.
Object& addPage(const Layout& screen, int number) {
    const Layout page = screen.group("page");
    int place = 0;
    for (const weapon_shop::Offer& offer : weapon_shop::offers(number)) {
        const Rect cell = cellOf(screen, place++);
        page.plate(screen.inset(cell, 2), Plate::Flat, palette::text.withAlpha(0.13f));
        page.picture("ui/glow", cell.part({0.02f, 0, 0.96f, 0.76f}), palette::text.withAlpha(0.45f));
        page.icon(weaponPicture(offer.id), cell.part({0.04f, 0.1f, 0.92f, 0.46f}));
        // Clear of the chosen frame, which is drawn over the cell's rim.
        page.label({offer.name.ru, offer.name.en}, cell.part({0.06f, 0.57f, 0.88f, 0.34f}), {.size = 13, .wrap = true});
    }
    // `place` carries on from the loop above, so the cells left over are shuttered. With 4 offers
    // it arrives here as 4, and cells 0 to 3 keep their weapons.
    for (; place < GunShop::slotCount; ++place)
        addClosedPlate(page, cellOf(screen, place), screen.inset(cellOf(screen, place), 6));
    return page.object();
}

// Runs after all the pages are made, so that the locks and frames lie on top of them. There is one
// set for all pages, so a mark belongs to a place in the grid and must be set again when the page
// changes.
void addCellMarks(const Layout& screen, GunShop::View& view) {
    for (int place = 0; place < GunShop::slotCount; ++place) {
        const Rect cell = cellOf(screen, place);
        view.lock[place] = screen.icon("ui/icons/lock", cell.part({0.78f, 0.05f, 0.18f, 0.24f})).object();
        view.Aslot[place] = screen.plate(cell, Plate::Frame, palette::hazard).object();
    }
}

void addTabs(const Layout& screen, GunShop::View& view) {
    for (int place = 0; place < GunShop::pageCount; ++place) {
        const Rect tab = screen.inset(zones::tab(place), 4);
        screen.plate(tab, Plate::Button);
        // Lies exactly over the plain plate, so switching it is enough to mark the open page. The
        // emblem and name are drawn after both and stay visible either way.
        view.Apage[place] = screen.plate(tab, Plate::Chosen).object();
        screen.icon(weaponPicture(tabs[place].emblem), tab.part({0.06f, 0.1f, 0.88f, 0.5f}));
        screen.label(tabs[place].name, tab.part({0.08f, 0.62f, 0.84f, 0.26f}), {.size = 16});
    }
}

void addOwnStars(const Layout& screen, GunShop::View& view) {
    const Rect box = screen.inset({0.745f, 0.63f, 0.205f, 0.1f}, 4);
    screen.plate(box, Plate::Well);
    screen.label({"Ваши звёзды", "Your stars"}, box.part({0.06f, 0.1f, 0.88f, 0.26f}),
                 {.size = 14, .color = palette::dim});
    screen.icon("ui/icons/star", box.part({0.1f, 0.42f, 0.34f, 0.44f}));
    view.ownStars = screen.text("", box.part({0.48f, 0.42f, 0.44f, 0.44f}), {.size = 28});
}

void addTerms(const Layout& screen, GunShop::View& view) {
    constexpr Rect price{0.057f, 0.735f, 0.435f, 0.041f};
    constexpr Rect stars{0.508f, 0.735f, 0.435f, 0.041f};
    // Shares of a box rather than of the screen, so price and stars line up column by column:
    // caption up to 0.39, symbol from 0.4 to 0.57, amount from 0.6.
    constexpr Rect caption{0.05f, 0, 0.34f, 1}, symbol{0.4f, 0.12f, 0.17f, 0.76f}, amount{0.6f, 0, 0.36f, 1};
    constexpr TextStyle captionStyle{.size = 18, .color = palette::dim, .align = Align::Left};
    constexpr TextStyle amountStyle{.size = 24, .align = Align::Left};

    screen.plate(price, Plate::Well);
    screen.label({"Цена", "Price"}, price.part(caption), captionStyle);
    // Money and battery occupy the same spot, so only one of the two icons should be active at a
    // time.
    view.IconMoney = screen.icon("ui/icons/money", price.part(symbol)).object();
    view.IconBattery = screen.icon("ui/icons/battery", price.part(symbol)).object();
    view.TextPrice = screen.text("", price.part(amount), amountStyle);

    screen.plate(stars, Plate::Well);
    screen.label({"Нужно", "Needs"}, stars.part(caption), captionStyle);
    screen.icon("ui/icons/star", stars.part(symbol));
    view.TextStars = screen.text("", stars.part(amount), amountStyle);
}

// Gives the notice as one object, so that plate, symbol and words are switched together. It has
// the height of the buy zone and is centred: 0.24 + 0.52 / 2 = 0.5.
Object& addNotice(const Layout& screen, Words words, Picture symbol, Color color) {
    constexpr Rect line{0.24f, zones::buy.y, 0.52f, zones::buy.h};
    const Layout notice = screen.group("notice");
    notice.plate(screen.inset(line, 5), Plate::Well);
    notice.icon(symbol, line.part({0.06f, 0.26f, 0.11f, 0.48f}), color);
    notice.label(words, line.part({0.19f, 0.2f, 0.75f, 0.6f}), {.size = 21, .color = color});
    return notice.object();
}

// The buy button and the two notices share one zone. "Equipped" has no handle in the view: it
// follows from the other two, and shows exactly when both are switched off.
void addActions(const Layout& screen, GunShop::View& view) {
    view.BuyButton = screen.button({"Купить", "Buy"}, zones::buy, Plate::Primary).object();
    view.LockedStars = addNotice(screen, {"Не хватает звёзд", "Not enough stars"}, "ui/glyphs/lock", palette::bad);
    // The condition copies the two handles instead of referring to `view`, which is a local of
    // addWeaponsScreen and is gone once the screen is built. Both must be set before this point.
    screen.object().add<ShownWhile>(
        addNotice(screen, {"Выбрано", "Equipped"}, "ui/glyphs/tick", palette::good),
        [buy = view.BuyButton, locked = view.LockedStars] { return !buy->activeSelf() && !locked->activeSelf(); });

    screen.plate(screen.inset(zones::range, 3), Plate::Button);
    screen.icon("range/target", zones::range.part({0.04f, 0.1f, 0.12f, 0.8f}));
    view.TextPoligon = screen.text("", zones::range.part({0.17f, 0.15f, 0.76f, 0.7f}), {.size = 24, .shadow = true});
    screen.label({"На полигоне любое оружие можно испытать бесплатно", "Any weapon can be tried on the range for free"},
                 {0.06f, 0.918f, 0.88f, 0.04f}, {.size = 16, .color = palette::dim});
}

} // namespace

void addWeaponsScreen(const Layout& cell) {
    GunShop::View view{.pictureOf = weaponPicture};
    addShowcase(cell, view);
    addCells(cell, view);
    // Pages count from 1 and the view's array from 0, so page 1 goes to view.page[0].
    for (int page = 1; page <= GunShop::pageCount; ++page)
        view.page[page - 1] = addPage(cell, page);
    addCellMarks(cell, view);
    addTabs(cell, view);
    addOwnStars(cell, view);
    addTerms(cell, view);
    addActions(cell, view);
    // Comes last because the view is passed on here: a handle set after this line would change
    // only the local one.
    cell.object().add<GunShop>(view);
}

} // namespace scenes
