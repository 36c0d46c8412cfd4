/*
 * Builds the levels that one garage visit offers and passes the picked one on to play. The
 * constructor copies the fixed table, fills in tips and rolls the events, so both are settled for
 * as long as that `Catalogue` lives. `find` then picks a row, and `handOff` spreads it over the
 * shared `LevelInfo` variables and sets the stage counters.
 */
#include "profile/levels/catalogue.h"

#include "engine/core/random.h"
#include "profile/levels/level_info.h"

#include <algorithm>

namespace LevelInfo {
namespace {

struct Tips {
    // A view, so that the search in the constructor compares the names' characters; two plain
    // `const char*` would compare by address.
    std::string_view level;
    Bilingual first;
    Bilingual second{};
};

constexpr auto tips = std::to_array<Tips>({
    {levelName::FirstCar,
     {"Думаю, телефон ты уже повернул как надо. Осталось перебить всех врагов. Передвижение с помощью джойстика слева, "
      "cтрельба и перезарядка - кнопки справа. Следи за патронами и держись подальше от врагов!",
      "I think you just turned your phone correctly. Now you need to kill all the enemies. To move use the left "
      "joystick, to shoot and reload use the buttons on the right. Don't run out of ammo and stay away from the "
      "enemies!"},
     {"Отлично, теперь постарайся не разбить машину все кнопки управления находятся снизу. Избегай лобовых "
      "столкновений и красных бочек и не забывай использовать способности!",
      "Great, now try not to crash your car. All control buttons are located at the bottom of the screen. Avoid "
      "head-on collisions and red barrels and don't forget to use the abilities!"}},
    {levelName::Rozedor,
     {"Оранжевый бонус на этом уровне повышает скорость бега и перезарядки. Используй его в нужный момент!",
      "The orange bonus at this level increases your run and reload speed. Use it at the right time!"},
     {"Следи за маркерами!", "Watch the markers!"}},
    {levelName::Wrecker,
     {"С большими скоплениями врагов могут помочь мины", "Mines can help with large concentrations of enemies"},
     {"Впереди опасный враг! Не приближайся к нему и следи за его лазерным прицелом",
      "A dangerous enemy is ahead! Stay away from him and watch his laser sight"}},
    {levelName::Vrell,
     {"Держись поближе к турелям", "Stay close to the turrets"},
     {"Без патронов будет непросто. Разбивай слабых врагов и уворачивайся от сильных - они разобьются сами. И, "
      "кажется, здесь осталось немного патронов для турели.",
      "It won't be easy without ammo. Smash weak enemies and dodge strong ones - they will break themselves. And it "
      "seems there are some turret ammo left."}},
    {levelName::FixTruck,
     {"Когда-то здесь находилась военная база. Кажется они все еще могут держать автоматы",
      "Once there was a military base here. It seems they can still hold the guns"},
     {"Грузовик завелся, но готов развалиться в любой момент. Нужно вести аккуратнее",
      "The truck has started, but is ready to fall apart at any moment. Need to be careful"}},
    {levelName::Mafia,
     {"Эта тачка должна быть где-то здесь. Нужно только пробиться к ней",
      "This car must be here somewhere. You just need to break through to it"}},
});

/// Each event has a winter variant, which comes up every other time.
void rollEvent(Level& event) {
    // A draw of 1 leaves the row as the table has it, in its first variant.
    if (engine::random::integer(1, 3) == 1)
        return;
    event.Fraction = faction::Winter;
    event.road = roadName::Snow;
    if (event.number == eventLevel::Airdrop) {
        event.ground = groundName::Snow;
        event.arena = arenaName::Airdrop2;
    } else {
        // Taken by any event other than the airdrop: the boss changes, while ground and arena stay
        // as in the table.
        event.Boss = bossId::Event2;
    }
}

} // namespace

// Works on its own copy of the table, so the changes below don't reach `levelTable()` and the next
// `Catalogue` rolls from the first variants again.
Catalogue::Catalogue() : Levels(levelTable().begin(), levelTable().end()) {
    for (Level& row : Levels) {
        // A level without an entry in `tips` keeps the tips of its row. The language is read here,
        // so a later switch shows only in a new `Catalogue`.
        if (const auto tip = std::ranges::find(tips, row.LevelName, &Tips::level); tip != tips.end()) {
            row.Tip1 = tip->first.text();
            row.Tip2 = tip->second.text();
        }
        if (row.set == setNumber::Events)
            rollEvent(row);
    }
}

// The pointer leads into this catalogue's own vector and must not be used after the catalogue is
// gone.
const Level* Catalogue::find(int set, int number) const {
    for (const Level& row : Levels)
        if (row.set == set && row.number == number)
            return &row;
    return nullptr;
}

// Every field is assigned, empty ones too, so that nothing of the level played before remains.
void handOff(const Level& row) {
    LevelName = row.LevelName;
    Fraction = row.Fraction;
    Hard = row.Hard;
    Distance = row.Distance;
    FirstMoneyBonus = row.FirstMoneyBonus;
    MoneyReward = row.MoneyReward;
    EnemyRate = row.EnemyRate;
    BonusRate = row.BonusRate;
    BulletChance = row.BulletChance;
    HPChance = row.HPChance;
    RocketChance = row.RocketChance;
    road = row.road;
    ground = row.ground;
    arena = row.arena;
    Stage1 = row.Stage1;
    Stage2 = row.Stage2;
    Boss = row.Boss;
    // A 0 has to be copied as well: it clears a car that the last level required, and `Petol` then
    // takes the cost of the chosen car.
    Car = row.Car;
    Tip1 = row.Tip1;
    Tip2 = row.Tip2;

    scenenum = 1;
    // Reads the shared `Stage2`, not the row, so it must come after the assignments above. A level
    // with only a first stage ends at 1, one with a second stage at 2.
    lastscenenum = Stage2.empty() ? 1 : 2;
    // The conditional binds last: any one of the three conditions is enough for 1.
    WinButtons = LevelName == levelName::FirstCar || winsCar() || row.set > setNumber::LastCarSet ? 1 : 0;
}

} // namespace LevelInfo
