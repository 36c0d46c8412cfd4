/*
 * Describes the game to the engine: a table of scene names with the function that builds each, the
 * advert card's picture, and `describe`, which words trouble with the save for the player. The
 * functions are only handed over here, so no scene is built when `game` is called.
 */
#include "scenes/game.h"

#include "profile/bilingual.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/race/race_scene.h"
#include "scenes/shooter/shooter_scenes.h"
#include "scenes/shooter/shooting_range.h"

namespace scenes {

namespace {

// Each case returns straight away with a message written in Russian and English, from which `text`
// gives one string. The messages promise what the save code does, such as keeping a damaged file
// or trying again, so a change there has to be matched here.
std::string describe(engine::SaveTrouble trouble) {
    using enum engine::SaveTrouble;
    switch (trouble) {
    case Restored:
        return Bilingual{"Сохранение повреждено. Игра продолжена с резервной копии, а поврежденный файл отложен.",
                         "Your save was damaged. The game goes on from its backup, and the damaged file is kept."}
            .text();
    // Unlike with `Restored`, progress is gone here, so the text says plainly that the game starts
    // again.
    case StartedAfresh:
        return Bilingual{
            "Сохранение повреждено, и целой резервной копии не нашлось. Игра начата заново, а поврежденный файл "
            "отложен.",
            "Your save was damaged, and no whole backup of it was found. The game starts afresh, and the damaged "
            "file is kept."}
            .text();
    // The plain wording for a failed write, which names no cause. The three cases after it do name
    // one, and all four say that the game will try again.
    case WriteFailed:
        return Bilingual{"Не удалось сохранить игру. Игра попробует еще раз.",
                         "The game could not be saved. It will keep trying."}
            .text();
    case DiskFull:
        return Bilingual{"Не удалось сохранить игру. Проверьте место на диске: игра попробует еще раз.",
                         "The game could not be saved. Check your disk space: it will keep trying."}
            .text();
    case ReadOnly:
        return Bilingual{"Не удалось сохранить игру: файл сохранения или его диск доступен только для чтения. Игра "
                         "попробует еще раз.",
                         "The game could not be saved: the save file, or its disk, is read-only. It will keep trying."}
            .text();
    case DiskFault:
        return Bilingual{"Не удалось сохранить игру: диск не смог прочитать или записать файл сохранения. Игра "
                         "попробует еще раз.",
                         "The game could not be saved: the disk failed to read or write the save file. It will keep "
                         "trying."}
            .text();
    case Rebuilt:
        return Bilingual{"Таблица в файле сохранения не от этой игры: она может не принять или потерять то, что "
                         "игра записывает. Игра продолжена в новом файле с теми же данными, а старый отложен как был.",
                         "The table in your save file is not the game's own: it could refuse or lose what the game "
                         "writes. The game goes on in a new file with what it held, and the old one is kept as it "
                         "was."}
            .text();
    // The game writes over the odd values here and sets a copy aside, while `Rebuilt` moves on to
    // a new file.
    case OddValuesKept:
        return Bilingual{"В сохранении нашлись не числа там, где должны быть числа. Игра запишет поверх них числа, "
                         "а копию сохранения в прежнем виде отложила.",
                         "Your save held values that are not numbers where numbers belong. The game writes numbers "
                         "over them, and keeps a copy of the save as it was."}
            .text();
    case LogSetAside:
        return Bilingual{"Журнал рядом с сохранением записан не для него в нынешнем виде. Он отложен, а игра "
                         "продолжена с самого сохранения.",
                         "The journal beside your save was not written for it as it is now. It is kept aside, and "
                         "the game goes on from the save itself."}
            .text();
    }
    // Reached only by a value outside the cases above, and gives an empty message. With no
    // `default` in the switch, compilers can warn when a new kind of trouble has no case.
    return {};
}

} // namespace

engine::Game game() {
    return {.scenes =
                {
                    {"Garage", buildGarage},

                    {"Level", buildRace},

                    {"Shooter", buildArenas},
                    {"JunkYard", buildJunkYard},
                    {"Outskirts", buildOutskirts},
                    {"Polygon", buildShootingRange},
                },
            .advertCard = "advert/card",
            .describe = describe};
}

} // namespace scenes
