/*
 * Holds the three price lists of the weapon shop and hands out the one for a page. An offer's
 * position is its shop slot and its id names the weapon, and the shop saves both.
 */
#include "garage/weapons/weapon_offers.h"

#include <array>

namespace weapon_shop {
namespace {

using currency::battery, currency::money;

// Moving an entry changes which weapon a saved slot number selects, so the order matters beyond
// the display.
constexpr auto pistols = std::to_array<Offer>({
    {0, {"C-1911", "C-1911"}},
    {4, {"Обрез", "Sawn-off gun"}, 900, money, 5},
    {16, {"M-96", "M-96"}, 2900, money, 10},
    {17, {"Скорпион", "Scorpio"}, 120, battery, 5},
    {18, {"Легкий гранатомет", "Light launcher"}, 90, battery, 10},
    {19, {"Магнум", "Magnum"}, 6000, money, 30},
});

// Ids must be unique across the three lists and no higher than `GunShop::lastWeapon`, because the
// shop keeps one owned flag per id.
constexpr auto mainGuns = std::to_array<Offer>({
    {23, {"Двустволка", "Double-barreled gun"}},
    {7, {"SMG", "SMG"}, 700, money, 1},
    {6, {"Дробовик", "Shotgun"}, 650, money, 2},
    {1, {"AK-R", "AK-R"}, 2000, money, 5},
    {9, {"Винтовка", "Rifle"}, 3000, money, 7},
    {8, {"FMS-3", "FMS-3"}, 2400, money, 10},
    {2, {"MG-100", "MG-100"}, 6000, money, 20},
    {12, {"ВС-9мм", "VS-9mm"}, 5000, money, 16},
    {13, {"ШКВАЛ", "SQUALL"}, 160, battery, 6},
    {14, {"АШ-К12-БП", "ASH-K12-BP"}, 150, battery, 10},
    {11, {"РГ Бульдог", "RG Bulldog"}, 190, battery, 20},
    {3, {"BRT-90", "BRT-90"}, 6000, money, 25},
    {20, {"BS-19", "BS-19"}, 7500, money, 40},
    {21, {"Salvo-8", "Salvo-8"}, 220, battery, 30},
    {22, {"РП-75", "RP-75"}, 9000, money, 50},
    {15, {"Сobra Strike", "Сobra Strike"}, 8000, money, 46},
});

// The first entry leaves the slot empty, at no cost.
constexpr auto heavyGuns = std::to_array<Offer>({
    {-1, {"Не выбрано", "None"}},
    {10, {"РПГ", "RPG"}, 15000, money, 30},
    {24, {"Противотанковое ружье", "Anti-tank rifle"}, 340, battery, 40},
    {25, {"Миниган", "Minigun"}, 320, battery, 50},
});

} // namespace

// The spans view constant arrays, so they stay valid for the whole run. Any page other than 1 or 2
// gets the heavy guns.
std::span<const Offer> offers(int page) {
    if (page == 1)
        return pistols;
    if (page == 2)
        return mainGuns;
    return heavyGuns;
}

} // namespace weapon_shop
