/*
 * Drives a stage through the shared `LevelStatus`, which decides on every GUI pass which screen
 * runs. The start screen leads to play, play and pause alternate, and a win or defeat met in the
 * status opens an end screen. A win either loads the following stage or, after the last one, pays
 * once and offers the way out. A defeat's buttons only set a status and a time scale, and `Slowmo`
 * then winds time down and loads the scene. Screens are drawn by repeated passes, so whatever must
 * happen once needs a flag of its own.
 */
#include "race/level/ui.h"

#include "profile/bilingual.h"
#include "profile/fuel.h"
#include "profile/levels/event_windows.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"
#include "race/car/car.h"
#include "race/level/bonus_activation.h"
#include "race/level/fade.h"
#include "race/level/level_zones.h"
#include "race/level/lotereya.h"
#include "race/level/screen_stretch.h"
#include "race/level/slowmo.h"

using namespace engine;
using LevelInfo::LevelStatus;

namespace UI {
namespace {

constexpr Bilingual resultsTitle{"Результаты боя", "Battle results"};
constexpr Bilingual offerTitle{"Получить доп награду", "Get extra reward"};

/// What the truck of "Fix truck" has left when it is found.
constexpr float wreckedTruckHP = 10;

bool racing() {
    return LevelInfo::sceneStage == stageKind::Race;
}

bool onRange() {
    return scene::name() == sceneName::Range;
}

// By the time of a win `scenenum` is read as the stage to come, so passing `lastscenenum` means
// that none is left. It still holds after `payForLevel` has zeroed `lastscenenum`.
bool lastStageWon() {
    return LevelInfo::scenenum > LevelInfo::lastscenenum;
}

const level_zones::Zones& zones() {
    return racing() ? level_zones::race : level_zones::shooter;
}

void restoreCar() {
    Car::currentHP = LevelInfo::LevelName == levelName::FixTruck ? wreckedTruckHP : Car::HP;
}

// A kind that is neither race nor shooter leaves `sceneStage` as it was.
void takeStageKind() {
    if (LevelInfo::scenenum != 1 && LevelInfo::scenenum != 2)
        return;
    const std::string& kind = LevelInfo::scenenum == 1 ? LevelInfo::Stage1 : LevelInfo::Stage2;
    if (kind == stageKind::Race || kind == stageKind::Shooter)
        LevelInfo::sceneStage = kind;
}

void payForLevel() {
    using namespace LevelInfo;
    // Marks the level as paid. The win screen runs on every pass and pays only while this is not
    // 0.
    lastscenenum = 0;
    profile::addMoney(MoneyReward);
    // The first-win bonus needs a level at or beyond the set's progress: with progress at 5, a
    // replay of level 3 earns `MoneyReward` alone.
    if (hasProgress(levelSet) && level >= SetProgress[levelSet]) {
        profile::addMoney(FirstMoneyBonus);
        advanceSet(levelSet);
    }
    if (levelSet == setNumber::Events) {
        if (level == eventLevel::Airdrop)
            ++Lotereya::lots;
        claimEventWindow(level);
    }
}

void bonusButton(int number, bool& inUse) {
    // `bonus` is indexed by the booster's number and the zones by one less, so booster 1 uses the
    // zone at index 0. `inUse` keeps a second press from spending another.
    if (MainMenu::bonus[number] < 1 || inUse || !gui::button(level_zones::boosters[number - 1]))
        return;
    profile::addBoosters(number, -1);
    inUse = true;
}

void winMenuButton() {
    prefs::writeInt("money", MainMenu::money);
    const bool inSequence = LevelInfo::levelSet < setNumber::Challenge || LevelInfo::levelSet > setNumber::Events;
    // The level goes up by 1 only in sets outside the range from `Challenge` to `Events`, and not
    // when `winsCar()` holds; otherwise the step is 0.
    profile::raise(LevelInfo::level, "level", inSequence && !LevelInfo::winsCar() ? 1 : 0);
    scene::load(0);
}

/// The garage finds this status, and starts the level by itself.
void winNextButton() {
    LevelStatus = status::Next;
    winMenuButton();
}

void deathRestartButton() {
    // The wind-down needs a scale above `Slowmo::standstill` to start from. At 0 the scene would
    // load at once.
    time::setScale(Slowmo::halfSpeed);
    LevelStatus = status::LostRestart;
    // Only a restart is charged here; leaving by the menu button costs no fuel.
    profile::addFuel(-MainMenu::curPetrol);
    MainMenu::runFuelClock();
}

void deathMenuButton() {
    time::setScale(Slowmo::halfSpeed);
    LevelStatus = status::LostMenu;
}

} // namespace

void Controller::onStart() {
    Admob = AdMob::find();
    LevelStatus = status::Start;
    winpause = 1;
    FADE::B = 0;
    // It takes its snapshot and hides again.
    art.results->show();
    takeStageKind();
    // The back key can start the stage before the start screen's first pass, with the last race's wreck.
    restoreCar();
    art.textResults->text = resultsTitle.text();
}

void Controller::onFrame() {
    if (input::pressed(Key::Back))
        pauseButton();
}

void Controller::onGui() {
    // Once a scene is on its way, a further press must not act again, or a win could raise the
    // level twice.
    if (scene::loading())
        return;
    fitScreen();
    Reward();
    if (LevelStatus == status::Start)
        runStartScreen();
    // Not an `else` of the start screen: `startButton` may just have set the status to playing,
    // and the pause buttons then run in the same pass.
    if (LevelStatus == status::Playing || LevelStatus == status::Paused)
        runPauseButtons();
    else if (LevelStatus == status::Won)
        runWinScreen();
    else if (LevelStatus == status::Lost)
        runDefeatScreen();
}

// A race stretches the height and a shooter the width. An aspect of 0.5625 gives a race a height
// scale of 0.99. Running on every pass keeps up with a change in the screen's shape.
void Controller::fitScreen() {
    Vec2 scale = art.screen->localScale();
    if (racing())
        scale.y = screen::aspect() * raceStretch;
    else
        scale.x = screen::aspect() * shooterStretch;
    art.screen->setLocalScale(scale);
}

void Controller::Reward() {
    if (!reward && Admob && Admob->isLoaded()) {
        // Once `reward` is set this block is skipped, so nothing here clears the flag again, and
        // the offers stay hidden after it is raised.
        DisableAdButtons = false;
        for (const Ref<Text>& title : art.textGetExtra)
            title->text = offerTitle.text();

        const bool lost = LevelStatus == status::Lost;
        // After a win the offer waits for the same `winpause` as the win screen, and for the last
        // stage.
        if (lost || (LevelStatus == status::Won && lastStageWon() && winpause <= 0)) {
            (lost ? art.lose_offer : art.win_offer)->show();
            if (gui::button(zones().offer)) {
                reward = true;
                Admob->show(lost ? rewardContext::LostLevel : rewardContext::WonLevel);
            }
        }
    }
    if (DisableAdButtons) {
        art.lose_offer->hide();
        art.win_offer->hide();
    }
}

void Controller::runStartScreen() {
    art.bonusscreen->show();
    // Behind the start screen a race rolls on at half speed, while a shooter stands still.
    time::setScale(racing() ? Slowmo::halfSpeed : 0);
    // Nothing that happens behind the start screen may harm the car.
    restoreCar();
    // A booster can be spent only where the strip shows it.
    if (BonusActivation::offered()) {
        bonusButton(booster::Money, MainMenu::bon1);
        bonusButton(booster::Experience, MainMenu::bon2);
    }
    // This comes last because `startButton` undoes the lines above: it sets full speed and hides
    // the screen that this pass has just shown. The range starts on its first pass, without a
    // button.
    if (onRange() || gui::button(zones().start))
        startButton();
}

void Controller::runPauseButtons() {
    if (gui::button(zones().pause))
        pauseButton();
    if (LevelStatus == status::Paused && gui::button(zones().pauseExit))
        scene::load(0);
}

void Controller::runWinScreen() {
    if (onRange()) {
        scene::load(0);
        return;
    }
    // A boss can die in the very frame of a pause.
    art.pausescreen->hide();
    if (racing())
        art.menu->hide();
    // Time is winding down and has less than a second left in it. The pause ends only because both GUI passes count.
    winpause -= time::frame();
    if (winpause > 0)
        return;
    // A race is left to go on winding down.
    if (!racing())
        time::setScale(0);

    // More stages remain, so nothing is paid yet and `Stage2` picks the scene to load.
    if (!lastStageWon()) {
        scene::load(LevelInfo::Stage2 == stageKind::Race ? sceneName::Race : sceneName::Shooter);
        return;
    }
    if (LevelInfo::lastscenenum != 0) {
        // Paying comes before the results are shown, so that the panel's tally on waking includes
        // the reward.
        payForLevel();
        art.winscreen->show();
        art.results->show();
    }
    MainMenu::runFuelClock();

    const bool menuOnly = LevelInfo::WinButtons != 0;
    art.winButtons0->setActive(!menuOnly);
    art.winButtons1->setActive(menuOnly);
    if (!menuOnly && gui::button(zones().onward))
        winNextButton();
    else if (gui::button(menuOnly ? zones().menuAlone : zones().menu))
        winMenuButton();
}

void Controller::runDefeatScreen() {
    if (onRange()) {
        scene::reload();
        return;
    }
    art.deadscreen->show();
    art.results->show();
    art.menu->hide();
    if (LevelInfo::levelSet == setNumber::Challenge) {
        art.stringYouDied->hide();
        art.stringYourRecord->show();
    }
    MainMenu::runFuelClock();

    // Without enough fuel the press falls through to the menu zone, which only adjoins this one,
    // so the defeat screen stays up.
    if (gui::button(zones().onward) && MainMenu::enoughFuel())
        deathRestartButton();
    else if (gui::button(zones().menu))
        deathMenuButton();
}

void Controller::startButton() {
    LevelStatus = status::Playing;
    time::setScale(1);
    art.bonusscreen->hide();
}

void Controller::pauseButton() {
    // On the start screen the back key starts the stage. After a win or a defeat it does nothing.
    if (LevelStatus == status::Start) {
        startButton();
    } else if (LevelStatus == status::Playing || LevelStatus == status::Paused) {
        // Taken before the status is overwritten, as the scale and the pause screen depend on the
        // old one.
        const bool pausing = LevelStatus == status::Playing;
        LevelStatus = pausing ? status::Paused : status::Playing;
        // Resuming sets 1 even during slow motion; `Slowmo` applies its own scale again while
        // `Slow` lasts.
        time::setScale(pausing ? 0 : 1);
        art.pausescreen->setActive(pausing);
    }
}

} // namespace UI
