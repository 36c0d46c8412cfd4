#pragma once

/// Every vehicle that the spawn director can send.
enum class EnemyKind {
    // Ordinary cars: city green, desert, snow, savage, and the mob's black one.
    ОбычныйЗеленый,
    ОбычныйПустынный,
    ОбычныйСнежный,
    ОбычныйДикий,
    ОбычныйЧерный,

    // Rams: red, desert, snow, pickup, and two that sound no horn.
    ТаранКрасный,
    ТаранПустынный,
    ТаранСнежный,
    ТаранПикап,
    ТаранБезСигнала,
    ТаранБезСигналаВыживание,

    // Hunters: police, the crazy one, the pursuer and the louse.
    Полиция,
    Безумный,
    Преследователь,
    Гнида,

    // Armed cars: the gunner, the gunner from behind, the flame-thrower and the armoured car.
    Пулеметчик,
    НижнийПулеметчик,
    Огнеметчик,
    Броневик,

    // Elephants: plain, desert, snow and armoured.
    Слон,
    СлонПустынный,
    СлонСнежный,
    Бронеслон,

    // Trucks: plain, snow, savage and container.
    Грузовик,
    ГрузовикСнежный,
    ГрузовикДикий,
    Контейнеровоз,

    // Bosses.
    BossZeziz,
    BossCollector,
    BossTanker,
    BossAPC,
    БоссТанк1,
    БоссТанк2,
    БоссТанк3,
    БоссТанк4,
    BossCollectorEvent1,
    BossCollectorEvent2,
};
