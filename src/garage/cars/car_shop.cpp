#include "garage/cars/car_shop.h"

#include "profile/bilingual.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

namespace {

constexpr const char* inMoney = "money";
constexpr const char* inBatteries = "battery";

struct Offer {
    int stars;
    int price;
    const char* currency;
    int& bought;
    const char* key;
};

/// Nothing for a car that is bought, or that the shop never sells.
std::optional<Offer> offerFor(int car) {
    const auto unlessBought = [](Offer offer) { return offer.bought == 1 ? std::nullopt : std::optional(offer); };
    switch (car) {
    case carNumber::HotRod:
        return unlessBought({30, 7000, inMoney, MainMenu::rodbuy, "rodbuy"});
    case carNumber::Tanker:
        return unlessBought({40, 9000, inMoney, MainMenu::kmzbuy, "kmzbuy"});
    case carNumber::Collector:
        return unlessBought({0, 500, inBatteries, MainMenu::colbuy, "colbuy"});
    default:
        return std::nullopt;
    }
}

bool buyChosenCar() {
    const std::optional<Offer> offer = offerFor(CarSelect::carnumber);
    const auto pay = CarShop::Currency == inBatteries ? profile::spendBatteries : profile::spendMoney;
    if (!offer || !pay(CarShop::Price))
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
    if (BuyStatus == carShopStatus::Pressed)
        BuyStatus = buyChosenCar() ? carShopStatus::Redraw : carShopStatus::Offered;
    if (BuyStatus == carShopStatus::Redraw)
        redraw();
}

void CarShop::redraw() const {
    const std::optional<Offer> offer = offerFor(CarSelect::carnumber);
    if (offer) {
        MainMenu::LockedCar = true;
        Stars = offer->stars;
        Price = offer->price;
        Currency = offer->currency;
        panel.TextStars->text = std::to_string(Stars);
        panel.TextPrice->text = std::to_string(Price);
    }
    const bool buyable = offer && LevelInfo::stars >= Stars;
    BuyStatus = buyable ? carShopStatus::Offered : carShopStatus::Idle;

    panel.BuyPanel->setActive(offer.has_value());
    panel.BuyButton->setActive(buyable);
    panel.LockedStars->setActive(!buyable);
    panel.IconBattery->setActive(Currency == inBatteries);
    panel.IconMoney->setActive(Currency != inBatteries);
    panel.TextCar->text = lineAbout(CarSelect::carnumber, MainMenu::LockedCar);
}
