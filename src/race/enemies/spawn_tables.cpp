/*
 * Holds the fixed tables that say which vehicles each faction sends, and which boss and escort
 * belong to each boss id. The functions at the end only read them: one filters traffic by faction
 * and difficulty, the others look a boss up by its id and choose its company from a roll. They
 * keep no state and do no random draws, so the same arguments give the same answer. Names that are
 * not in the tables give empty results.
 */
#include "race/enemies/spawn_tables.h"

#include "profile/levels/vocabulary.h"

#include <algorithm>

namespace {

using enum EnemyKind;

// Ties a traffic row to its faction. The faction serves only to filter, and callers receive just
// the inner row.
struct FactionRow {
    const char* faction;
    TrafficRow row;
};

// clang-format off
constexpr auto traffic = std::to_array<FactionRow>({
    // faction           kind           weight  from difficulty
    {faction::City,     {ОбычныйЗеленый,   100, 1}},
    {faction::City,     {ТаранКрасный,      50, 1}},
    {faction::City,     {Полиция,           30, 2}},
    {faction::City,     {Слон,              30, 3}},
    {faction::City,     {Бронеслон,         20, 4}},
    {faction::City,     {Грузовик,          10, 5}},

    {faction::Desert,   {ОбычныйПустынный, 100, 1}},
    {faction::Desert,   {ТаранПустынный,    50, 1}},
    {faction::Desert,   {Безумный,          30, 2}},
    {faction::Desert,   {Пулеметчик,        20, 3}},
    {faction::Desert,   {СлонПустынный,     30, 3}},
    {faction::Desert,   {Бронеслон,         20, 4}},
    {faction::Desert,   {Грузовик,          10, 5}},

    {faction::Winter,   {ОбычныйСнежный,   100, 1}},
    {faction::Winter,   {ТаранСнежный,      40, 1}},
    {faction::Winter,   {ТаранПикап,        20, 3}},
    {faction::Winter,   {Преследователь,    20, 2}},
    {faction::Winter,   {СлонСнежный,       30, 3}},
    {faction::Winter,   {Бронеслон,         20, 4}},
    {faction::Winter,   {ГрузовикСнежный,   10, 5}},

    {faction::Savages,  {ОбычныйДикий,     100, 1}},
    {faction::Savages,  {ТаранКрасный,      50, 1}},
    {faction::Savages,  {Огнеметчик,        20, 2}},
    {faction::Savages,  {СлонПустынный,     30, 3}},
    {faction::Savages,  {Бронеслон,         20, 4}},
    {faction::Savages,  {ГрузовикДикий,     10, 4}},
    {faction::Savages,  {Контейнеровоз,      5, 5}},

    {faction::Military, {ОбычныйЗеленый,    80, 1}},
    {faction::Military, {Броневик,          30, 2}},
    {faction::Military, {ТаранКрасный,      50, 1}},
    {faction::Military, {Слон,              30, 3}},
    {faction::Military, {Бронеслон,         20, 4}},
    {faction::Military, {НижнийПулеметчик,   5, 4}},
    {faction::Military, {Грузовик,          20, 5}},

    // These belong to one level each, whatever its difficulty.
    {faction::Rozedor,  {ТаранБезСигнала,  100}},

    {faction::Vrell,    {НижнийПулеметчик,  10}},
    {faction::Vrell,    {ОбычныйЗеленый,   100}},
    {faction::Vrell,    {Броневик,          20}},
    {faction::Vrell,    {Слон,              10}},

    {faction::FixTruck, {ОбычныйДикий,     100}},
    {faction::FixTruck, {Огнеметчик,        50}},
    {faction::FixTruck, {Слон,              10}},
    {faction::FixTruck, {ГрузовикДикий,     10}},

    {faction::Mafia,    {НижнийПулеметчик,  10}},
    {faction::Mafia,    {ОбычныйЧерный,     80}},
    {faction::Mafia,    {Броневик,          20}},
    {faction::Mafia,    {Слон,              10}},
    {faction::Mafia,    {Гнида,             20}},

    {faction::OncomingTraffic, {ТаранБезСигналаВыживание, 100}},
});

// One boss fight: the id is the key, and the rest says who comes. Ids must differ, because a
// lookup stops at the first match.
struct BossRow {
    std::string_view id;
    EnemyKind boss;
    EnemyKind escort;
    /// One roll in five sends an armoured car in the escort's place.
    bool armouredEscort;
};

// The order of rows does not matter. A new boss needs a row here, or its id finds neither a boss
// nor escorts.
constexpr auto bosses = std::to_array<BossRow>({
    {bossId::Zeziz,     BossZeziz,           ОбычныйЗеленый,   false},
    {bossId::Collector, BossCollector,       ОбычныйЗеленый,   false},
    {bossId::Tanker,    BossTanker,          ОбычныйДикий,     false},
    {bossId::APC,       BossAPC,             ОбычныйСнежный,   true},
    {bossId::Tank1,     БоссТанк1,           ОбычныйПустынный, false},
    {bossId::Tank2,     БоссТанк2,           ОбычныйЗеленый,   false},
    {bossId::Tank3,     БоссТанк3,           ОбычныйЗеленый,   true},
    {bossId::Tank4,     БоссТанк4,           ТаранКрасный,     true},
    {bossId::Event1,    BossCollectorEvent1, ОбычныйЗеленый,   true},
    {bossId::Event2,    BossCollectorEvent2, ОбычныйЗеленый,   true},
});
// clang-format on

const BossRow* findBoss(std::string_view id) {
    // The projection compares the id alone, so a plain string can be looked up without building a
    // whole row.
    const auto row = std::ranges::find(bosses, id, &BossRow::id);
    // The pointer leads into a constant table that lives as long as the program, so callers may
    // keep it. Null means an unknown id.
    return row == bosses.end() ? nullptr : &*row;
}

} // namespace

// Keeps the order of the table, which is also the order in which the spawn director lays out its
// chance ranges. An unknown faction gives an empty list.
std::vector<TrafficRow> trafficOf(std::string_view faction, int difficulty) {
    std::vector<TrafficRow> rows;
    // City at difficulty 3 gets weights 100, 50, 30 and 30, a total of 210, so the green car takes
    // a little under half of the draws. At difficulty 1 the total is 150 and its share about two
    // thirds.
    for (const FactionRow& entry : traffic)
        if (entry.faction == faction && difficulty >= entry.row.fromHard)
            rows.push_back(entry.row);
    return rows;
}

std::optional<EnemyKind> bossKind(std::string_view boss) {
    const BossRow* row = findBoss(boss);
    // The value is wrapped so that both branches can become the same optional type.
    return row ? std::optional(row->boss) : std::nullopt;
}

// Rolls 0 and 1 are the special ones, and any other gives the boss's usual escort. The caller
// makes the roll, and its range sets how often the special cases come up.
std::vector<EnemyKind> escortsOf(std::string_view boss, int roll) {
    const BossRow* row = findBoss(boss);
    // An empty list makes the caller's loop send nothing.
    if (!row)
        return {};
    // The troop carrier has the strongest guard: its armoured car comes in company, and it calls in rams.
    if (row->boss == BossAPC && roll == 0)
        return {Броневик, row->escort};
    // Both tests for this boss have to stand before the general line. Its row also allows an
    // armoured escort, so roll 0 would otherwise send that car alone, and roll 1 the ordinary snow
    // car.
    if (row->boss == BossAPC && roll == 1)
        return {ТаранСнежный};
    // For Tank4, roll 0 sends the armoured car and roll 3 the red ram. For Zeziz, whose flag is
    // false, every roll sends the green car.
    return {row->armouredEscort && roll == 0 ? Броневик : row->escort};
}
