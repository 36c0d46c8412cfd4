/*
 * Carries out the purchase of the chosen car and refills the shop panel, driven by the shared
 * `BuyStatus`. The car list sets `Pressed` or `Redraw`; `onFrame` tries the sale on the first and
 * refills the panel on the second, which leaves the status at `Offered` or `Idle`. `redraw` also
 * copies the offer's terms into the shared `Stars`, `Price` and `Currency`, and a sale spends by
 * those copies.
 */
#include "garage/cars/car_shop.h"

#include "profile/bilingual.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

namespace {

struct Offer {
    int stars;
    int price;
    const char* currency;
    // Refers to the `MainMenu` flag itself, so `offerFor` and the sale work on the same variable.
    int& bought;
    const char* key;
};

/// Nothing for a car that is bought, or that the shop never sells.
std::optional<Offer> offerFor(int car) {
    const auto unlessBought = [](Offer offer) { return offer.bought == 1 ? std::nullopt : std::optional(offer); };
    switch (car) {
    case carNumber::HotRod:
        return unlessBought({30, 7000, currency::money, MainMenu::rodbuy, "rodbuy"});
    case carNumber::Tanker:
        return unlessBought({40, 9000, currency::money, MainMenu::kmzbuy, "kmzbuy"});
    case carNumber::Collector:
        return unlessBought({0, 500, currency::battery, MainMenu::colbuy, "colbuy"});
    default:
        return std::nullopt;
    }
}

bool buyChosenCar() {
    const std::optional<Offer> offer = offerFor(CarSelect::carnumber);
    // The offer is tested first, so nothing is spent on a car that is not for sale.
    if (!offer || !currency::spend(CarShop::Currency, CarShop::Price))
        return false;
    profile::store(offer->bought, offer->key, 1);
    MainMenu::LockedCar = false;
    return true;
}

std::string lineAbout(int car, bool locked) {
    constexpr Bilingual onSale{"[В продаже]", "[On sale]"};
    constexpr Bilingual toBeWon{"Разблокируется при прохождении\nуровней", "Will be unlocked when completing\nlevels"};
    constexpr Bilingual collector{"Инкассатор предназначен для\nперевозки денег в ваш гараж",
                                  "The collector is designed to\ntransport money to your garage"};
    constexpr Bilingual zize{"Позволяет получать вдвое больше\nметаллолома",
                             "Allows you to get twice as much\nscrap metal"};

    if (car == carNumber::Collector)
        return locked ? fmt::format("{}\n{}", collector.text(), onSale.text()) : collector.text();
    if (locked)
        return car == carNumber::HotRod || car == carNumber::Tanker ? onSale.text() : toBeWon.text();
    return car == carNumber::Zize ? zize.text() : "";
}

} // namespace

bool CarShop::sells(int car) {
    return offerFor(car).has_value();
}

void CarShop::onFrame() {
    // A successful sale goes on to `redraw` within the same frame; a failed payment leaves the
    // offer standing for another press.
    if (BuyStatus == buyStatus::Pressed)
        BuyStatus = buyChosenCar() ? buyStatus::Redraw : buyStatus::Offered;
    if (BuyStatus == buyStatus::Redraw)
        redraw();
}

void CarShop::redraw() const {
    const std::optional<Offer> offer = offerFor(CarSelect::carnumber);
    if (offer) {
        // The lock is only ever set here, not lifted: without an offer the earlier value stands,
        // as a prize car may still be locked.
        MainMenu::LockedCar = true;
        Stars = offer->stars;
        Price = offer->price;
        Currency = offer->currency;
        panel.TextStars->text = std::to_string(Stars);
        panel.TextPrice->text = std::to_string(Price);
    }
    // Only the stars are checked. With 29 of them the HotRod, which asks for 30, gives `Idle`; a
    // lack of money shows only at the press.
    const bool buyable = offer && LevelInfo::stars >= Stars;
    BuyStatus = buyable ? buyStatus::Offered : buyStatus::Idle;

    panel.BuyPanel->setActive(offer.has_value());
    panel.BuyButton->setActive(buyable);
    panel.LockedStars->setActive(!buyable);
    panel.IconBattery->setActive(Currency == currency::battery);
    panel.IconMoney->setActive(Currency != currency::battery);
    panel.TextCar->text = lineAbout(CarSelect::carnumber, MainMenu::LockedCar);
}
