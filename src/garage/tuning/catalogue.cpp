/*
 * Lists the names and descriptions of each car's tuning entries in both languages and finds one by
 * car number and slot. Each car has its own array, in which the position of an entry is its slot,
 * counted from 0. The catalogues table ties a car number to its array, and entryFor() searches
 * that table and checks the slot. The tables hold wording only: changing a percentage here changes
 * what the player reads, not how the car behaves.
 */
#include "garage/tuning/catalogue.h"

#include "profile/cars/car_table.h"

#include <span>

namespace tuning {
namespace {

// Each car's entries, by slot.

constexpr auto razudu = std::to_array<Entry>({
    {{"Стандартная", "Standard"}},
    {{"Полосы", "Stripes"}},
    {{"Полиция", "Police"}, {"Прочная и массивная", "Durable and massive"}},
    {{"Гоночная", "Racing"}, {"Расходует масло", "Consumes oil"}},
    {{"Разбитая", "Crashed"},
     {"Ракетный бонус длится вдвое дольше, прочность машины снижена на 20 хп",
      "Rocket bonus lasts twice as long, HP -20"}},
    {{"Такси", "Taxi"}},
    {{"Граффити", "Graffiti"},
     {"Стрельба ракетами во время способности, Длительность способности -66%",
      "Firing rockets during the ability, Ability duration -66%"}},
    {{"Ratrod", "Ratrod"},
     {"Перезарядка шипов на 20% быстрее, Шипы во время первой способности, Прочность -25 хп, Скорострельность -10%",
      "Spikes reloading by 20% faster, Spikes during first ability, HP -25, Rate of fire -10%"}},
    {{"Боекомплект", "Ammunition"}, {"Боекомплект +20%", "Ammunition +20%"}},
    {{"Каркас безопасности", "Rollcage"}, {"Урон от столкновений -30%", "Collision damage -30%"}},
    {{"Улучшенные пули", "Improved bullets"},
     {"Повышенные урон (+5%), точность и скорость пуль", "Increased damage (+5%), accuracy and bullet speed"}},
});

// Eleven entries, so slots 0 to 10 are valid and slot 11 gives null. Position is the only link
// between a slot and its text: a row inserted after "Flame" would move "Black flame" from slot 2
// to 3, and all later rows with it. New entries therefore belong at the end.
constexpr auto rozedor = std::to_array<Entry>({
    {{"Стандартная", "Standard"}},
    {{"Пламя", "Flame"},
     {"Перезарядка огнеметов быстрее на 40%, длительность огнеметов меньше на 50%",
      "Flamethrowers reloading by 40% faster, the duration of the flamethrowers by 50% less"}},
    {{"Черное пламя", "Black flame"},
     {"Взрыв газового баллона не наносит урона машине, Масса +10%",
      "No self damage at gas balloon explosion, Weight +10%"}},
    {{"Полосы", "Stripes"},
     {"Улучшен разгон и торможение, Прочность -10 хп", "Acceleration and braking improved, HP -10"}},
    {{"Разбитая", "Crashed"},
     {"Перезарядка газового баллона быстрее на 30%, Прочность -30 хп", "Gas cylinder reloading by 30% faster, HP -30"}},
    {{"Спортивная", "Sports"}},
    {{"Американская", "American"}, {"Основное оружие - огнемет", "Main weapon - flamethrower"}},
    {{"Последний заезд", "last ride"},
     {"Урон газового баллона х2 \n Будь осторожен!", "Gas balloon damage x2 \n Be careful!"}},
    {{"Нитро", "Nitro"}, {"Подвижность во время способности +60%", "Mobility during ability +60%"}},
    {{"Улучшеный пулемет", "Improved machine gun"}, {"Скорострельность +15%", "Rate of fire +15%"}},
    {{"Спортивный обвес", "Sport kit"}, {"Повышенная маневренность", "Improved control"}},
});

// Also eleven entries, from "Standard" at slot 0 to "Radar" at slot 10. Names repeat between cars
// at different positions: "Desert camouflage" is slot 4 here but slot 2 for the tanker. An entry
// can thus be identified only by car and slot together, not by its name.
constexpr auto zeziz = std::to_array<Entry>({
    {{"Стандартная", "Standard"}},
    {{"Шлифованный", "Grinded"}},
    {{"Кости", "Bones"}, {"Тяжелые боеприпасы", "Heavy bullets"}},
    {{"Тропический камуфляж", "Tropical camouflage"}, {"Надоел дробовик?", "Tired of the shotgun?"}},
    {{"Пустынный камуфляж", "Desert camouflage"},
     {"Скорострельность выше на 20% \n Перезарядка способностей дольше на 20%",
      "Rate of fire by 20% faster, Ability cooldown 20% longer"}},
    {{"Зимний камуфляж", "Winter camouflage"}},
    {{"Броневик", "Armored car"},
     {"Вдвое больше мин, Перезарядка способностей на 5% дольше", "Twice more mines, Abilities cooldown 5% longer"}},
    {{"Яркий окрас", "Bright color"}, {"На 40% больше дроби!", "40% more shot!"}},
    {{"Броня", "Armor"},
     {"Урон от взрывов и пуль -25% \n Масса +10%", "Explosions and bullets damage -25% \n Mass +10%"}},
    {{"Тяжелый обвес", "Heavy kit"}, {"Урон наносимый при таране +15%", "Damage caused at collisions +15%"}},
    {{"Радар", "Radar"}, {"Оповещение о бонусах", "Bonus alert"}},
});

// Twelve entries, so slot 11, "Minigun Turret", is valid here though it is not for the three cars
// above. Slot 0 is "Crash test", which has a described effect, whereas the other cars begin with a
// plain "Standard". Code that uses these texts cannot take slot 0 to mean an entry without a
// description.
constexpr auto vrell = std::to_array<Entry>({
    {{"Краш тест", "Crash test"}, {"Прочность -10 хп, масса -5%", "HP -10, weight -5%"}},
    {{"Прототип", "Prototype"}},
    {{"Гоночная", "Racing"}, {"Расходует масло", "Consumes oil"}},
    {{"Красная", "Red"},
     {"Двойной залп, Перезарядка дольше на 75%, Масса +10%", "Double volley, Reloading is 75% longer, Weight +10%"}},
    {{"Пустынный камуфляж", "Desert camouflage"},
     {"Боекомплект +30 патронов, масса +10%", "Ammunition +30 bullets, weight +10%"}},
    {{"Уголки", "Angles"},
     {"Дает дополнительные 5 градусов прицеливания, масса +10%", "Gives additional 5 degrees of aiming, weight +10%"}},
    {{"Маскировочная сеть", "Scrim"},
     {"Боекомплект турели +100%, Перезарядка турели на 50% дольше, масса +20%",
      "Turret ammo +100%, Turret reload 50% longer, weight +20%"}},
    {{"Экстремальная зимняя", "Extreme winter"},
     {"Авторемонт на 50% быстрее, Перезарядка способностей быстрее на 10%, Прочность -20 хп",
      "Auto repair 50% faster,  Ability reload by 10% faster, HP -20"}},
    {{"Турель-истребитель", "Turret-fighter"},
     {"Скорострельная турель\n+ замедление времени", "Rapid-fire turret\n+ slow mo"}},
    {{"Турель-подрывник", "Turret-exploder"},
     {"Турель ведет прицельный огонь по бочкам", "Turret is aimed fire on the barrels"}},
    {{"Угол обстрела", "Angle of fire"},
     {"Ведение огня в диапазоне 20 градусов \n Скорострельность -20%",
      "Firing in the range of 20 degrees \n Rate of fire -20%"}},
    {{"Турель-миниган", "Minigun Turret"},
     {"Скорострельная турель с большим боезапасом", "Rapid fire turret with large ammunition"}},
});

// Twelve entries, slots 0 to 11. The first eight, up to "Container truck" at slot 7, are named as
// versions of the whole vehicle, and the four from "Repair kit" at slot 8 as single parts. The
// other cars follow the same split at slot 8, so a new version cannot be slipped in before it
// without moving the parts.
constexpr auto zize = std::to_array<Entry>({
    {{"Стандартная", "Standard"}},
    {{"Простой камуфляж", "Simple camouflage"},
     {"Масса +10%, Перезарядка пушки на 10% быстрее", "Weight +10%, Cannon reload 10% faster"}},
    {{"Степной камуфляж", "Steppe camouflage"},
     {"Перезарядка на 20% быстрее, Перезарядка способностей на 20% дольше",
      "Reloading 20% faster, Abilities cooldown 20% longer"}},
    {{"Зимний камуфляж", "Winter camouflage"},
     {"Авторемонт на 50% быстрее, масса +10%", "Auto repair 50% faster, weight + 10%"}},
    {{"Пустынный камуфляж", "Desert camouflage"},
     {"На 50% больше дроби! Перезарядка способностей на 20% дольше", "50% more shot! Abilities cooldown 20% longer"}},
    {{"Ракетный грузовик", "Rocket truck"},
     {"Перезарядка пушки на 20% дольше, Перезарядка ракет на 50% быстрее",
      "Cannon reload 20% longer, Rockets reload 50% faster"}},
    {{"Аварийка", "Emergency"}, {"Масса -10%, Прочность -20 хп", "Weight -10%, HP -20"}},
    {{"Контейнеровоз", "Container truck"},
     {"Урон от взрывов и пуль -25%, Урон наносимый при таране +20%, масса +20%",
      "Explosions and bullets damage -25%, Damage caused at collisions +20%, Weight +20%"}},
    {{"Ремкомплект", "Repair kit"}, {"Ящики ремонта прибавляют 30 хп", "Repair boxes add 30 hp"}},
    {{"Мощный двигатель", "Powerful engine"}, {"Повышенная скорость и маневренность", "Increased speed and control"}},
    {{"Лазерный прицел", "laser sight"}, {"Упрощает стрельбу из пушки", "Simplifies shooting from a cannon"}},
    {{"Тяжелый ковш", "Heavy blade"}, {"Повышает защищенность грузовика", "Increases truck defence"}},
});

// Twelve entries. Several give a name alone, as the description may be left out; such a row still
// takes up its slot. "Skull" is slot 1 and "Camouflage" slot 2, so dropping a row because it has
// little text would shift the rest.
constexpr auto zuvudo = std::to_array<Entry>({
    {{"Стандартная", "Standard"}},
    {{"Череп", "Skull"}},
    {{"Камуфляж", "Camouflage"}},
    {{"Красная", "Red"}},
    {{"Боевая", "Combat"}},
    {{"Синяя", "Blue"}, {"(будет доработана позже)", ""}},
    {{"Спортивная", "Sport"}, {"(будет доработана позже)", ""}},
    {{"Классическая зеленая", "Classic green"}},
    {{"Колесные пилы", "Wheel saws"}, {"наносят высокий урон в ближнем бою", "deals high damage in melee"}},
    {{"Сопло огнемета", "Flamethrower nozzle"}, {"увеличивает дальность огнемета", "increase flamethrower range"}},
    {{"Дверные пулеметы", "Door guns"}, {"два боковых пулемета, расходуют боезапас", "two side-guns, consume ammo"}},
    {{"Восстановление кузова", "Body recovery"},
     {"восстанавливает ХП, потерянные в ближнем бою", "recovers HP lost in melee"}},
});

// Twelve entries, with the parts starting at "Dragon breath ammo" in slot 8 and ending at
// "Strengthened bumper" in slot 11. Within each pair the Russian text comes first and the English
// second, and swapping them would compile without complaint.
constexpr auto hotRod = std::to_array<Entry>({
    {{"Стандартная", "Standard"}},
    {{"Оранжевая", "Orange"}, {"(будет доработана позже)", ""}},
    {{"Истребитель", "Fighter"}},
    {{"Черная", "Black"}, {"(будет доработана позже)", ""}},
    {{"Серебряная", "Silver"}, {"(будет доработана позже)", ""}},
    {{"Камуфляж", "Camouflage"}, {"(будет доработана позже)", ""}},
    {{"Синяя", "Blue"}, {"(будет доработана позже)", ""}},
    {{"Красная", "Red"}, {"(будет доработана позже)", ""}},
    {{"Патроны Дыхание дракона", "Dragon breath ammo"},
     {"выстрелы наносят урон огнем вблизи", "shots deal fire damage near"}},
    {{"Теплоаккумулятор", "Heat accumulator"},
     {"использование огнеметов перезаряжает вторую способность", "using flamethrowers reloads second ability"}},
    {{"Радиатор", "Radiator"}, {"-20% время перезарядки огнеметов", "-20% recharge time of flamethrowers"}},
    {{"Усиленный бампер", "Strengthened bumper"},
     {"-50% урона от лобовых столкновений", "-50% damage from head-on collisions"}},
});

// Twelve entries. "Armor" stands at slot 9 here and at slot 8 for zeziz with the same wording. The
// two are separate copies, so a change to one text has to be repeated in the other by hand.
constexpr auto collector = std::to_array<Entry>({
    {{"Стандартная", "Standard"}},
    {{"Инкассатор v2", "Collector v2"},
     {"Стрельба основными пулями во время способности, Перезарядка второй способности на 20% дольше",
      "shooting main bullets during ability, cooldown of the second ability for 20% longer"}},
    {{"Маршрутка", "Taxi"},
     {"Заменяет основное орудие на дробовик, Перезарядка на 10% быстрее",
      "main weapon - shotgun, reloading 10% faster"}},
    {{"Тюнингованная", "Tuned"}},
    {{"Камуфляж", "Camouflage"},
     {"Лазерный прицел, Радар бонусов, масса +20%", "Laser sight, bonus radar, weight +20%"}},
    {{"Зеленая", "Green"}, {"(будет доработана позже)", ""}},
    {{"Красная", "Red"}, {"(будет доработана позже)", ""}},
    {{"Почтовый автомобиль", "Postal car"}},
    {{"Сейф", "Safe"},
     {"Удваивает деньги за уничтоженных противников, боекомплект -10%",
      "Doubles the money received for destroyed enemies, ammunition -10%"}},
    {{"Броня", "Armor"},
     {"Урон от взрывов и пуль -25% \n Масса +10%", "Explosions and bullets damage -25% \n Mass +10%"}},
    {{"Бойницы", "Loopholes"}, {"Два пулемета сзади", "Two machine guns behind"}},
    {{"Система наведения", "Aiming system"},
     {"Ведение огня турелью по врагам вблизи", "Turret firing on nearby enemies"}},
});

// Twelve entries, from "Standard" at slot 0 to "Absorber" at slot 11. to_array() takes the length
// from the rows, so an appended thirteenth would become slot 12 with no count to update.
constexpr auto tanker = std::to_array<Entry>({
    {{"Стандартная", "Standard"}},
    {{"Хром", "Chrome"}},
    {{"Пустынный камуфляж", "Desert camouflage"}},
    {{"Гоночный", "Racing"}},
    {{"Военный", "Military"}},
    {{"Компактный", "Compact"},
     {"Габариты и масса меньше, длительность способностей на 10% ниже",
      "Dimensions and weight less, duration of abilities 10% lower"}},
    {{"Пожарный грузовик", "Fire truck"}},
    {{"Пепельный", "Ashen"}},
    {{"Ковш", "Blade"}, {"Повышает защищенность грузовика", "Increases truck defence"}},
    {{"Компрессор", "Compressor"},
     {"Дальность огнеметов +20%, перезарядка способностей на 10% дольше",
      "Flamethrower range +20%, abilities cooldown 10% longer"}},
    {{"Тяжелый пулемет", "Heavy machine gun"},
     {"Урон вдвое больше, перезарядка на 50% дольше", "Damage doubled, cooldown 50% longer"}},
    {{"Амортизатор", "Absorber"}, {"Улучшает восстановление потерянной прочности", "Improves lost hp recovery"}},
});

// Pairs a car number with a view of its entries. A span is needed because arrays of eleven and of
// twelve entries are different types and could not share one table otherwise.
struct Catalogue {
    int car;
    // Refers to the array without owning it, so the array must live as long as the table does. The
    // constexpr arrays above last for the whole program.
    std::span<const Entry> entries;
};

// A car becomes known to entryFor() only through a row here; an array without one would not be
// found. Rows are matched by car number, so their order does not matter, but each number should
// occur once.
constexpr auto catalogues = std::to_array<Catalogue>({
    {carNumber::Razudu, razudu},
    {carNumber::Rozedor, rozedor},
    {carNumber::Zeziz, zeziz},
    {carNumber::Vrell, vrell},
    {carNumber::Zize, zize},
    {carNumber::Zuvudo, zuvudo},
    {carNumber::HotRod, hotRod},
    {carNumber::Collector, collector},
    {carNumber::Tanker, tanker},
});

} // namespace

// Null for a car that is not listed or a slot that the car lacks, so callers must test the result.
// Slot 11 finds "Minigun Turret" for Vrell but gives null for Razudu, whose entries end at slot
// 10. A pointer that is returned stays valid for the whole program.
const Entry* entryFor(int car, int slot) {
    // Both ends of the slot range are tested before indexing, as a span does not check its index.
    // std::ssize() is signed, which keeps the comparison with the int slot signed too. When the
    // car matches but the slot does not, the loop runs on through the other cars and ends at the
    // null below.
    for (const Catalogue& catalogue : catalogues)
        if (catalogue.car == car && slot >= 0 && slot < std::ssize(catalogue.entries))
            return &catalogue.entries[slot];
    return nullptr;
}

} // namespace tuning
