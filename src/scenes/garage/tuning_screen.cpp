/*
 * Builds the tuning screen: a bay with the car, a grid of paints and parts, and an action strip
 * that offers what can be done with the selection. The cells are shared, while each car in
 * car_list::rows has its own hidden catalogue of a parked model and the pictures laid over those
 * cells. Handles go into tuning::view, and the conditions given to the groups read it, the profile
 * and MainMenu as the screen runs, so marks and hints change without a rebuild.
 */
#include "garage/cars/car_list.h"
#include "garage/control/controller.h"
#include "garage/tuning/price.h"
#include "garage/tuning/tuning.h"
#include "profile/cars/cars.h"
#include "scenes/cars/car_model.h"
#include "scenes/cars/car_parts.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/garage/workshop.h"
#include "scenes/kit/closed_plate.h"

using namespace engine;
using garage_zones::actionStrip;
using tuning::cellZone;
using tuning::view;

namespace scenes {
namespace {

constexpr Rect bay{0.05f, 0.202f, 0.9f, 0.264f};
constexpr float carLength = 2.3f;

constexpr Rect pictureIn(int slot) {
    return cellZone(slot).part({0.08f, 0.12f, 0.84f, 0.76f});
}

// The top right corner of a cell. The tick, price and lock marks all use it, so they fall in the
// same spot whichever catalogue is open.
constexpr Rect cornerOf(int slot) {
    return cellZone(slot).part({0.73f, 0.09f, 0.2f, 0.25f});
}

void addBay(const Layout& cell) {
    // The car list's deck, lying on its side.
    Sprite& deck = cell.picture("garage/cars/bay", bay);
    // The size is swapped before the quarter turn so that the deck still fills the bay: a bay W
    // wide and H high gives a picture H by W, which covers W by H again once turned.
    deck.size = {deck.size.y, deck.size.x};
    deck.object().setLocalAngle(-90);
    cell.picture("garage/cars/lamplight", bay.inset(-0.04f, -0.02f));

    constexpr Rect experience = bay.part({0.01f, 0.87f, 0.22f, 0.12f});
    const Layout tag = cell.group("experience");
    // Above the parked car, whose stand workshop::parkCar puts at order 5.
    tag.object().setOrder(10);
    tag.plate(experience, Plate::Well);
    tag.icon("ui/icons/experience", experience.part({0.04f, 0.12f, 0.22f, 0.76f}));
    tag.number(a1::exp, experience.part({0.3f, 0.2f, 0.65f, 0.6f}));
}

// Lays three layers in each cell: a button, a green sheet and a second button as a cover.
// view.slot holds the cover, so switching it off is what turns a cell green and brings up its
// tick.
void addCells(const Layout& cell) {
    for (int slot = 0; slot < catalogueSlots; ++slot) {
        const Rect face = cell.inset(cellZone(slot), 2);
        cell.plate(face, Plate::Button);
        cell.plate(cell.inset(face, 3), Plate::Flat, palette::good.withAlpha(0.3f));
        view.slot[slot] = cell.plate(face, Plate::Button).object();

        // Reads the cover's own switch, so the tick needs no handle in the view. The slot is
        // captured by value because the condition outlives the loop.
        const Layout inUse = cell.groupShownWhile("in use", [slot] { return !view.slot[slot]->activeSelf(); });
        inUse.icon("ui/icons/tick", cornerOf(slot)).object().setOrder(2);
    }
    // One frame serves the whole grid. It's built on cell 0 and measured in tuning's own units, so
    // it can be moved by setting its local position.
    view.selecttun =
        workshop::addMarker(cell, "selecttun", cellZone(0), tuning::framePlace(0), tuning::frameScreenSize);
}

// A paint's number is also the number of its cell.
void addSwatch(const Layout& catalogue, const CarGeometry& car, int paint) {
    // The helper is used only inside this call and may hold references, but the condition it makes
    // lives on, so that one copies the car's number. The record is looked up at each check, so a
    // change of paint state shows at once.
    const auto whileIt = [&](std::string_view name, int state) {
        return catalogue.groupShownWhile(
            name, [number = car.number, paint, state] { return profile::carRecord(number)->Paint[paint] == state; });
    };
    catalogue.icon(carPicture(car, "swatch" + std::to_string(paint)), pictureIn(paint));
    // Paint 0 never carries a price or a lock, whatever its record says.
    if (paint == 0)
        return;
    whileIt("for sale", paintState::Buyable).icon("ui/icons/money", cornerOf(paint));
    const Layout locked = whileIt("locked paint", paintState::Locked);
    locked.plate(catalogue.inset(cellZone(paint), 4), Plate::Flat, palette::veil.withAlpha(0.5f));
    locked.icon("ui/glyphs/lock", cornerOf(paint));
}

void addPartIcon(const Layout& catalogue, const CarGeometry& car, int slot) {
    const std::optional<Part> part = profile::partInSlot(car.number, slot);
    // A car may have no part for a slot. The cell is then shuttered and gets no picture or price
    // mark.
    if (!part) {
        const Rect area = catalogue.inset(cellZone(slot), 2);
        addClosedPlate(catalogue, area, catalogue.inset(area, 6));
        return;
    }
    workshop::addLitIcon(catalogue, fmt::format("cars/icons/{}", lookOf(*part).name), pictureIn(slot));
    catalogue.groupShownWhile("for sale", [part] { return profile::stateOf(*part) == partState::NotOwned; })
        .icon("ui/icons/money", cornerOf(slot));
}

// Builds every car's catalogue up front and hides it, filed under its row in car_list::rows. Each
// number in that list must have a CarGeometry, as the pointer is followed straight away.
void addCatalogues(const Layout& cell) {
    for (std::size_t row = 0; row < car_list::rows.size(); ++row) {
        const CarGeometry& car = *carGeometry(car_list::rows[row]);
        const Layout catalogue = cell.group("catalogue");
        workshop::parkCar(catalogue, car, bay, carLength, -90);
        // Paints take the cells from 0 to lastPaint, that one included, and parts run from
        // firstPartSlot to the end of the grid.
        for (int paint = 0; paint <= lastPaint; ++paint)
            addSwatch(catalogue, car, paint);
        for (int slot = firstPartSlot; slot < catalogueSlots; ++slot)
            addPartIcon(catalogue, car, slot);
        car_list::view.car[row] = catalogue.object().hide();
    }
}

/// One of the terms of a purchase, which turns red while the player falls short of it.
void addTerm(const Layout& terms, Price::Value value, Picture icon, Rect box, std::function<bool()> isShort) {
    // The red sheet is laid after the well and before the icon and digits, so it colours the box
    // without hiding the amount.
    terms.plate(box, Plate::Well);
    terms.groupShownWhile("short", std::move(isShort))
        .plate(terms.inset(box, 2), Plate::Flat, palette::bad.withAlpha(0.6f));
    terms.icon(icon, box.part({0.05f, 0.15f, 0.25f, 0.7f}));
    const DigitRow digits = terms.digits(box.part({0.34f, 0.24f, 0.61f, 0.52f}));
    // It goes on an object that is always active, so that it keeps its digits blank while the strip is away.
    view.BuyPaint->parent()->add<Price>(value, digits, *view.BuyPaint);
}

void addStrip(const Layout& cell) {
    const Layout strip = cell.group("BuyPaint");
    // Has to be set before the terms are added, as addTerm puts its Price on this object's parent
    // and passes the object along.
    view.BuyPaint = strip.object().hide();
    // Select, Remove and Buy all fill the action strip, so one at most should be active. These two
    // start hidden, while Buy starts active inside the hidden strip.
    view.Select = strip.button({"Установить", "Fit"}, actionStrip, Plate::Primary).object().hide();
    view.Remove = strip.button({"Снять", "Remove"}, actionStrip).object().hide();

    const Layout buy = strip.group("Buy");
    view.Buy = buy.object();
    buy.button({}, actionStrip, Plate::Primary);
    buy.label({"Купить", "Buy"}, actionStrip.part({0.05f, 0.2f, 0.33f, 0.6f}), {.size = 26, .color = palette::ink});
    // Having exactly the price is enough: at a price of 500, the box is red with 499 and plain
    // with 500. The experience term compares in the same way.
    addTerm(buy, Price::mon, "ui/icons/money", actionStrip.part({0.7f, 0.18f, 0.27f, 0.64f}),
            [] { return MainMenu::money < MainMenu::price; });
    // The whole term is left out when no experience is asked for. Its box ends at 0.685 of the
    // strip and the money box starts at 0.7, so the two never overlap.
    addTerm(buy.groupShownWhile("needs experience", [] { return MainMenu::exp > 0; }), Price::exp,
            "ui/icons/experience", actionStrip.part({0.415f, 0.18f, 0.27f, 0.64f}),
            [] { return static_cast<float>(profile::chosenCarExperience()) < MainMenu::exp; });

    // A sibling of the strip, not a child, so it can be shown while BuyPaint is hidden.
    const Layout sign = cell.group("Unavailable");
    view.Unavailable = sign.object().hide();
    sign.icon("ui/icons/supply_box", actionStrip.part({0.05f, 0.18f, 0.1f, 0.64f}));
    sign.label({"Недоступно: ищите в ящиках с припасами", "Unavailable: found in supply boxes"},
               actionStrip.part({0.17f, 0.2f, 0.78f, 0.6f}), {.size = 20, .color = palette::bad});
}

void addHints(const Layout& cell) {
    // The back key brings a stat row's number here as the selection, but without a name.
    const auto worn = [] {
        return profile::wears(CarSelect::carnumber, MainMenu::current) && !MainMenu::view.TextName->text.empty();
    };
    // Both hints take the strip's place, so they wait until neither the strip nor the sign is up.
    // The two conditions differ only in worn(), so they can't both hold.
    const auto idle = [] { return !view.BuyPaint->active() && !view.Unavailable->active(); };
    workshop::addStripHint(cell, {"Машина покрашена", "The car wears this paint"}, [=] { return idle() && worn(); });
    workshop::addStripHint(cell, {"Выберите окраску или деталь", "Choose a paint or a part"},
                           [=] { return idle() && !worn(); });
}

} // namespace

// Later pieces are drawn over earlier ones, so the selection panel comes before the strip that
// lies on it, and the cells before the catalogues. addHints follows addStrip, whose handles its
// conditions use.
void addTuningScreen(const Layout& cell) {
    cell.object().add<Tuning>();
    cell.plate(cell.inset(tuning::upgradeZone, 8), Plate::Button);
    cell.icon("race/hud/rising", tuning::upgradeZone.part({0, 0.18f, 1, 0.32f}), palette::hazard);
    cell.label({"Прокачка", "Upgrade"}, tuning::upgradeZone.part({0.15f, 0.5f, 0.7f, 0.28f}),
               {.size = 19, .shadow = true});

    addBay(cell);
    workshop::addSelectionPanel(cell);
    addCells(cell);
    addCatalogues(cell);
    addStrip(cell);
    addHints(cell);
}

} // namespace scenes
