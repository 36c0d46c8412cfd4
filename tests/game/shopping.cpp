#include "shopping.h"

#include "garage/cars/car_list.h"
#include "garage/home/daily_panel.h"
#include "garage/stats/stat_points.h"
#include "garage/tuning/tuning.h"
#include "garage/weapons/weapon_offers.h"
#include "garage/weapons/weapon_zones.h"
#include "garage/zones.h"
#include "profile/cars/cars.h"
#include "profile/main_menu.h"
#include "support/journeys.h"

#include <algorithm>

using namespace engine;

namespace {

/// Presses the action strip. False when the key that it should raise has stayed as it was.
bool buyOne(Session& game, const std::string& key) {
    const int before = prefs::readInt(key);
    game->tap(garage_zones::actionStrip);
    return prefs::readInt(key) > before;
}

void buyParts(Session& game, const CarFacts& car) {
    for (const PartFacts& part : partTable) {
        if (part.car != car.number || prefs::readInt(part.key) > 0 || prefs::readInt("money") < car.p[part.slot] ||
            prefs::readInt(car.expKey) < car.exp[part.slot - firstPartSlot])
            continue;
        openScreen(game, menuScreen::Tuning);
        game->tap(tuning::cellZone(part.slot));
        EXPECT_TRUE(buyOne(game, part.key)) << part.key;
    }
}

void spendStatPoints(Session& game, const CarRecord& keys) {
    openScreen(game, menuScreen::Stats);
    game->tap(stat_points::enhanceZone);
    while (buyOne(game, keys.enhanceKey())) {
    }

    const auto points = [&](int stat) { return prefs::readInt(keys.statKey(stat)); };
    int weakest = 0;
    do {
        weakest = std::ranges::min({carStat::FireRate, carStat::Health, carStat::Damage}, {}, points);
        game->tap(stat_points::rowZone(weakest));
    } while (buyOne(game, keys.statKey(weakest)));
}

} // namespace

int readStars(Session& game) {
    openScreen(game, menuScreen::LevelSets);
    for (const Text* shown : game->runtime().textsInView())
        if (shown->text.ends_with("/73"))
            return std::stoi(shown->text);
    ADD_FAILURE() << "the stars are not shown";
    return 0;
}

void claimDailyRewards(Session& game) {
    openScreen(game, menuScreen::Main);
    while (game.shows("GET") && !game.mentions("viewing ads"))
        game->tap(DailyTasks::claimZone);
}

void tuneCar(Session& game, int car) {
    const CarFacts& facts = *std::ranges::find(carTable, car, &CarFacts::number);
    openScreen(game, menuScreen::Cars);
    game->tap(car_list::rowZone(std::ranges::find(car_list::rows, car) - car_list::rows.begin()));
    buyParts(game, facts);
    spendStatPoints(game, {.facts = &facts});
}

void buyGun(Session& game, int stars) {
    constexpr int mainGuns = 2;
    // The SMG and then the AK-R, by their places in the shop.
    for (const int place : {1, 3}) {
        const weapon_shop::Offer& offer = weapon_shop::offers(mainGuns)[place];
        if (prefs::readInt(fmt::format("gun{}", offer.id)) == 1)
            continue;
        if (stars < offer.stars || prefs::readInt("money") < offer.price)
            return;
        openScreen(game, menuScreen::Weapons);
        game->tap(weapon_zones::tab(mainGuns - 1));
        game->tap(weapon_zones::slot(place));
        game->tap(weapon_zones::buy);
        game->frames(2);
        EXPECT_EQ(prefs::readInt("Lastgun"), offer.id);
    }
}
