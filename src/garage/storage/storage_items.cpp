/*
 * Holds the one table of what the storage can show and sell, and looks items up in it by slot
 * number. The display and the touch zones both work from these rows, so an item's text, stock and
 * offer are set in a single place. A row without an Offer, such as money or scrap metal, can be
 * selected but not bought.
 */
#include "garage/storage/storage_items.h"

#include <algorithm>

namespace Storage {

// The table is built on the first call and kept until the program ends, so pointers to its items
// stay valid. Each stock is a reference and follows the player's count, while the gain and price
// of an Offer are copied in when the table is built. An Offer reads gain, payment, price: the fuel
// row sells 25 units for 1 battery. A booster row also needs its bonus index last, as the purchase
// is credited by that index.
std::span<const Item> items() {
    using namespace MainMenu;
    // Not constexpr, only because the stocks are the profile's own variables.
    static const auto table = std::to_array<Item>({
        {1,
         "ui/icons/money",
         money,
         {"Деньги", "Money"},
         {"Нужны для покупки деталей, покрасок и прочего хлама\nМожно заработать, уничтожая врагов",
          "Need to buy parts, paints and other stuff\nYou can earn by destroying enemies"}},
        {batterySlot,
         "ui/icons/battery",
         battery,
         {"Батарейки", "Batteries"},
         {"Очень редкие аккумуляторные батарейки, которые можно обменять на бензин или на другие товары\n"
          "Можно получить за победы над боссами, за просмотр рекламы",
          "Very rare batteries that can be exchanged for gasoline or other goods\n"
          "You can get it for defeating bosses, for viewing ads"},
         Offer{adbatteryNormal, Payment::Advert}},
        {fuelSlot,
         "ui/icons/fuel",
         petrol,
         {"Бензин", "Gasoline"},
         {"Один из самых важных ресурсов\nТратится на заправку бака при каждом выезде из гаража\n"
          "Пополняется каждые {} минуты",
          "One of the most important resources\nSpends on refueling the tank every time you leave the garage\n"
          "Refilled every {} minutes"},
         Offer{25, Payment::Batteries, 1}},
        {9,
         "ui/icons/booster_money",
         bonus[booster::Money],
         {"Расходник на деньги", "Money booster"},
         {"Удваивает получаемые за рулем деньги", "Twice as much money while driving"},
         Offer{5, Payment::Batteries, bon1p},
         booster::Money},
        {10,
         "ui/icons/booster_experience",
         bonus[booster::Experience],
         {"Расходник на опыт", "Experience booster"},
         {"Удваивает получаемый за рулем опыт", "Twice as much experience while driving"},
         Offer{5, Payment::Batteries, bon2p},
         booster::Experience},
        {11,
         "ui/icons/booster_repair",
         bonus[booster::AutoRepair],
         {"Авторемонт", "Auto repair"},
         {"Медленно восстанавливает прочность вашей машины до половины\nКрайне полезная штука\n[+1 hp каждые 3 "
          "секунды]",
          "Slowly restores HP of your car to half\nA very useful thing\n[+1 hp every 3 seconds]"},
         Offer{100, Payment::Money, bon5p},
         booster::AutoRepair},
        {12,
         "ui/icons/booster_oil",
         bonus[booster::Oil],
         {"Масло", "Oil"},
         {"Улучшает подвижность тяжелой техники\n[zeziz, zize, collector, tanker]",
          "Improves heavy vehicle mobility\n[zeziz, zize, collector, tanker]"},
         Offer{10, Payment::Money, bon6p},
         booster::Oil},
        {13,
         "ui/icons/scrap_metal",
         ScrapMetal,
         {"Металлолом", "Scrap Metal"},
         {"Можно получить за разбитых противников\nРесурсы используются для усиления ваших машин",
          "You can earn it by destroying enemies\nResources are used to enhance your cars"}},
        {14,
         "ui/icons/steel_sheets",
         SteelSheets,
         {"Листы стали", "Steel Sheets"},
         {"Листы стали, срезанные с простых боссов\nРесурсы используются для усиления ваших машин",
          "Sheets of steel cut from simple bosses\nResources are used to enhance your cars"}},
        {15,
         "ui/icons/armored_plates",
         ArmoredPlates,
         {"Бронеплиты", "Armored plates"},
         {"Листы брони, срезанные с уничтоженных танков\nРесурсы используются для усиления ваших машин",
          "Sheets of armor cut from destroyed tanks\nResources are used to enhance your cars"}},
        {16,
         "ui/icons/composite_armor",
         CompositeArmor,
         {"Композитная броня", "Composite armor"},
         {"Листы композитной брони, срезанные с уничтоженных танков\nРесурсы используются для усиления ваших машин",
          "Sheets of composite armor cut from destroyed tanks\nResources are used to enhance your cars"}},
    });
    return table;
}

// Slot numbers have gaps, so they cannot serve as indexes: slot 9 is the fourth row, and slots 4
// to 8 give null, as do noSlot and the -1 set at start. Should two rows share a number, only the
// first would be found.
const Item* itemIn(int slot) {
    // The iterator outlives the temporary span, because a span only refers to the table. For the
    // same reason it can be compared with the end of a second items() call.
    const auto found = std::ranges::find(items(), slot, &Item::slot);
    return found == items().end() ? nullptr : &*found;
}

} // namespace Storage
