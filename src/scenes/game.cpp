#include "scenes/game.h"

#include "profile/bilingual.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/race/race_scene.h"
#include "scenes/shooter/shooter_scenes.h"
#include "scenes/shooter/shooting_range.h"

namespace scenes {

namespace {

std::string describe(engine::SaveTrouble trouble) {
    constexpr Bilingual restored{
        "Сохранение повреждено. Игра продолжена с резервной копии, а поврежденный файл отложен.",
        "Your save was damaged. The game goes on from its backup, and the damaged file is kept."};
    constexpr Bilingual afresh{
        "Сохранение повреждено, резервной копии нет. Игра начата заново, а поврежденный файл отложен.",
        "Your save was damaged and had no backup. The game starts afresh, and the damaged file is kept."};
    constexpr Bilingual setAside{
        "Журнал рядом с сохранением записан не для него в нынешнем виде. Он отложен, а игра продолжена с самого "
        "сохранения.",
        "The journal beside your save was not written for it as it is now. It is kept aside, and the game goes on "
        "from the save itself."};
    constexpr Bilingual unwritten{"Не удалось сохранить игру. Проверьте место на диске: игра попробует еще раз.",
                                  "The game could not be saved. Check your disk space: it will keep trying."};
    using enum engine::SaveTrouble;
    return (trouble == Restored        ? restored
            : trouble == StartedAfresh ? afresh
            : trouble == LogSetAside   ? setAside
                                       : unwritten)
        .text();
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
