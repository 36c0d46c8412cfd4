/*
 * Holds the fixed catalogue of levels, one row for each pair of set and level, and lends it out as
 * a read-only view. Rows are filled by position, so a row that needs a late field must also fill
 * those before it: Winter II gives car 0 and an empty boss just to reach its stage, ground and
 * arena. Rows that stop early leave the rest to the defaults of Level. The number of rows in a set
 * must match its levels in levelSets, where 6 is skipped as well. Names repeat, as City V does, so
 * the pair of numbers identifies a row.
 */
#include "profile/levels/catalogue.h"
#include "profile/levels/vocabulary.h"

namespace LevelInfo {
namespace {

using namespace roadName;
using namespace stageKind;
using faction::City, faction::Desert, faction::Military, faction::Savages, faction::Winter;

// clang-format off
constexpr auto table = std::to_array<Level>({
    // set, level, name, enemies, difficulty, distance, first bonus, reward, enemy rate, pick-up rate,
    // the weights of bullets, repairs and rockets, road; then, where it has them: car, boss, stages, ground, arena
    { 1,  1, "First car",        City,               1,  300,  20,  20, 170,  300, 100,  25,  0, Green,
             1, "", Shooter, Race, groundName::GrassRocks, arenaName::Razudu},
    { 1,  2, "Desert I",         Desert,             1,  400,  20,  20, 180,  350, 100,  20,  0, Dusty},
    { 1,  3, "Winter I",         Winter,             1,  450,  20,  20, 170,  350, 100,  20,  0, Snow},
    { 1,  4, "City II",          City,               2,  500,  20,  20, 160,  350, 100,  20,  0, Highway},
    { 1,  5, "Desert II",        Desert,             2,  500,  20,  20, 150,  350, 100,  20,  0, Dusty},
    { 1,  6, "Winter II",        Winter,             2,  500,  20,  20, 140,  350, 100,  20,  0, Snow,
             0, "", Race, "", groundName::Snow, arenaName::Airdrop2},
    { 1,  7, "Crazy I",          Savages,            1,  600,  20,  20, 120,  350, 100,  15, 10, OffRoad},
    { 1,  8, "Rozedor",          "Rozedor",          3,  300,  50,  50,  20, 3000,   0, 100,  0, Highway,
             2, "", Shooter, Race, groundName::SunnyDesert, arenaName::Rozedor},

    { 2,  1, "Military II",      Military,           2,  500,  30,  30, 150,  350, 100,  20,  5, Autobahn},
    { 2,  2, "Desert III",       Desert,             3,  550,  30,  30, 180,  350, 100,  15,  5, Dusty},
    { 2,  3, "City III",         City,               3,  550,  30,  30, 170,  350, 100,  15,  5, Green, 2},
    { 2,  4, "Savages III",      Savages,            3,  550,  30,  30, 160,  350, 100,  15,  5, OffRoad},
    { 2,  5, "City IV",          City,               4,  600,  30,  30, 190,  350, 100,  15,  5, Highway},
    { 2,  6, "Desert IV",        Desert,             4,  600,  30,  30, 180,  350, 100,  15,  5, Dusty},
    { 2,  7, "Winter IV",        Winter,             4,  600,  30,  30, 170,  350, 100,  15,  5, Snow, 2},
    { 2,  8, "Military IV",      Military,           4,  650,  30,  30, 160,  350, 100,  15,  5, Autobahn},
    { 2,  9, "Savages IV",       Savages,            4,  650,  30,  30, 150,  350, 100,  15,  5, OffRoad},
    { 2, 10, "City V",           City,               5,  650,  30,  30, 180,  350, 100,  15,  5, Green},
    { 2, 11, "Desert V",         Desert,             5,  700,  30,  30, 170,  350, 100,  10,  5, Salt, 2},
    { 2, 12, "Wrecker",          Desert,             5,  600,  10,  10, 100,  400,  50,  10, 50, Dusty,
             3, bossId::Tanker, Shooter, Race, groundName::Desert, arenaName::Zeziz},

    { 3,  1, "City V",           City,               5,  650,  40,  40, 180,  350, 100,  10,  5, Green},
    { 3,  2, "Winter V",         Winter,             5,  650,  40,  40, 175,  350, 100,  10,  5, Snow},
    { 3,  3, "Desert V",         Desert,             5,  650,  40,  40, 170,  350, 100,  10,  5, Dusty, 3},
    { 3,  4, "Savages V",        Savages,            5,  650,  40,  40, 165,  350, 100,  10,  5, OffRoad},
    { 3,  5, "City V",           City,               5,  700,  40,  40, 170,  350, 100,  10,  5, Highway},
    { 3,  6, "Desert V",         Desert,             5,  700,  40,  40, 165,  350, 100,  10,  5, Salt},
    { 3,  7, "Winter V",         Winter,             5,  700,  40,  40, 160,  350, 100,  10,  5, Snow, 3},
    { 3,  8, "Military V",       Military,           5,  700,  40,  40, 155,  350, 100,  10,  5, Autobahn},
    { 3,  9, "Savages V",        Savages,            5,  750,  40,  40, 160,  350, 100,  10,  5, OffRoad},
    { 3, 10, "City V",           City,               5,  750,  40,  40, 155,  350, 100,  10,  5, Green},
    { 3, 11, "Desert V",         Desert,             5,  800,  40,  40, 150,  350, 100,  10,  5, RedRock, 3},
    { 3, 12, "Vrell",            "Vrell",            5,    0,  50,  50, 300,  900,   0, 100,  0, Snow,
             4, "", Shooter, Race, groundName::Snow, arenaName::Vrell},

    { 4,  1, "Military V",       Military,           5,  750,  50,  50, 180,  400, 100,  10,  5, Autobahn},
    { 4,  2, "Desert V",         Desert,             5,  750,  50,  50, 175,  400, 100,  10,  5, RedRock},
    { 4,  3, "Winter V",         Winter,             5,  750,  50,  50, 170,  400, 100,  10,  5, Snow, 4},
    { 4,  4, "Savages V",        Savages,            5,  750,  50,  50, 165,  400, 100,  10,  5, OffRoad},
    { 4,  5, "City V",           City,               5,  800,  50,  50, 170,  400, 100,  10,  5, Highway},
    { 4,  6, "Desert V",         Desert,             5,  800,  50,  50, 165,  400, 100,  10,  5, Dusty},
    { 4,  7, "Military V",       Military,           5,  800,  50,  50, 160,  400, 100,  10,  5, Autobahn, 4},
    { 4,  8, "Winter V",         Winter,             5,  800,  50,  50, 155,  400, 100,  10,  5, Snow},
    { 4,  9, "Savages V",        Savages,            5,  850,  50,  50, 160,  400, 100,  10,  5, RedRock},
    { 4, 10, "City V",           City,               5,  850,  50,  50, 155,  400, 100,  10,  5, Green},
    { 4, 11, "Desert V",         Desert,             5, 1000,  50,  50, 150,  400, 100,  10,  5, Salt, 4},
    { 4, 12, "Fix truck",        "Fix truck",        5,    0,  30,  30, 150,  440, 100,   0, 10, OffRoad,
             5, "", Shooter, Race, groundName::Desert, arenaName::Zize},

    { 5,  1, "Winter V",         Winter,             5,  800,  60,  60, 170,  450, 100,  10,  5, Snow},
    { 5,  2, "Desert V",         Desert,             5,  800,  60,  60, 165,  450, 100,  10,  5, Salt},
    { 5,  3, "Savages V",        Savages,            5,  800,  60,  60, 160,  450, 100,  10,  5, OffRoad, 5},
    { 5,  4, "City V",           City,               5,  800,  60,  60, 155,  450, 100,  10,  5, Highway},
    { 5,  5, "Military V",       Military,           5,  900,  60,  60, 160,  450, 100,  10,  5, Autobahn},
    { 5,  6, "Desert V",         Desert,             5,  900,  60,  60, 150,  450, 100,  10,  5, Dusty},
    { 5,  7, "City V",           City,               5,  900,  60,  60, 145,  450, 100,  10,  5, Green, 5},
    { 5,  8, "Savages V",        Savages,            5,  900,  60,  60, 145,  450, 100,  10,  5, OffRoad},
    { 5,  9, "Desert V",         Desert,             5, 1000,  60,  60, 140,  450, 100,  10,  5, Dusty},
    { 5, 10, "City V",           City,               5, 1000,  60,  60, 140,  450, 100,  10,  5, Highway},
    { 5, 11, "Marathon",         Desert,             5, 1500, 100, 100, 150,  450, 100,  10,  5, RedRock, 5},
    { 5, 12, "Mafia",            "Mafia",            5, 1000,  30,  30, 160,  440, 100,  10, 10, Autobahn,
             7, "", Shooter, Race, groundName::Snow, arenaName::Zuvudo},

    { 7,  1, "Oncoming traffic", "Oncoming traffic", 4,    0,  10,  20,  20, 2000,   0, 100,  0, Dusty},

    { 8,  1, "Junk yard",        "",                 1,    0,   0,   0,   0,    0,   0,   0,  0, Dusty,
             0, "", Location, "", "", sceneName::JunkYard},
    { 8,  2, "Outskirts",        "",                 1,    0,   0,   0,   0,    0,   0,   0,  0, Green,
             0, "", Location, "", "", sceneName::Outskirts},

    { 9,  1, "Boss 1",           City,               2,  700,  50,  10, 150,  300, 100,  20,  5, Highway,
             0, bossId::Zeziz},
    { 9,  2, "Boss 2",           City,               3,  600,  60,  12, 140,  300, 100,  20,  5, Autobahn,
             0, bossId::Collector},
    { 9,  3, "Boss 3",           Savages,            4,  500,  70,  14, 150,  300, 100,  20,  5, OffRoad,
             0, bossId::Tanker},
    { 9,  4, "Boss 4",           Winter,             4,  800,  80,  16, 140,  300, 100,  20,  5, Snow, 0, bossId::APC},
    { 9,  5, "Boss-tank 1",      Desert,             3,  350, 100,  20, 130,  300, 100,  20,  5, Dusty,
             0, bossId::Tank1},
    { 9,  6, "Boss-tank 2",      City,               3,  300, 120,  24, 125,  300, 100,  20,  5, Green,
             0, bossId::Tank2},
    { 9,  7, "Boss-tank 3",      Military,           3,  250, 140,  28, 120,  300, 100,  20,  5, Autobahn,
             0, bossId::Tank3},
    { 9,  8, "Boss-tank 4",      Savages,            3,  200, 150,  30, 120,  300, 100,  20,  5, OffRoad,
             0, bossId::Tank4},

    {10,  1, "Airdrop",          Desert,             5,  500,   0,  50, 130,  300, 100,  20,  5, Dusty,
             0, "", Race, Shooter, groundName::SunnyDesert, arenaName::Airdrop1},
    {10,  2, "Hunt",             City,               5,  300,   0, 200, 110,  500, 100,  20,  5, Green,
             0, bossId::Event1},
});
// clang-format on

} // namespace

// Some patterns in the rows are worth keeping when they are edited. In sets 1 to 5 the first bonus
// equals the reward, while each boss fight's first bonus is five times its reward, as with 50 and
// 10 for Boss 1. In sets 2 to 5, levels 3, 7 and 11 ask for the car with the set's own number, and
// the last level asks for a higher one. The two rows of set 8 put a scene name in the arena's
// place and leave their numbers at 0, apart from the difficulty.
std::span<const Level> levelTable() {
    // The array is a compile-time constant that lives as long as the program, so the span and
    // pointers into it stay valid and nothing is copied. Its length is deduced from the rows, so
    // adding one needs no count changed here.
    return table;
}

} // namespace LevelInfo
