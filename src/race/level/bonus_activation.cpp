/*
 * Keeps the booster icons, the hint and the tip in step with what the player owns and has switched
 * on. onFrame sets the colours and texts, while onGui sizes the letters to the screen. onDisable
 * empties both texts.
 */
#include "race/level/bonus_activation.h"

#include "engine/device/screen.h"
#include "profile/bilingual.h"
#include "profile/levels/level_info.h"

using namespace engine;

namespace {

constexpr Bilingual tapToActivate{"Нажмите, чтобы активировать:", "Tap to activate:"};
constexpr Bilingual noBoosters{"Расходников нет", "No boosters"};

bool onFoot() {
    return LevelInfo::sceneStage == stageKind::Shooter;
}

// Being in use wins over an empty stock. An icon that is owned but idle keeps the colour it has.
void tint(Sprite& icon, int owned, bool inUse) {
    if (inUse)
        icon.color = colors::white;
    else if (owned <= 0)
        icon.color = colors::black.withAlpha(0.4f);
}

} // namespace

const std::string& BonusActivation::tip() {
    return LevelInfo::scenenum == 1 ? LevelInfo::Tip1 : LevelInfo::Tip2;
}

bool BonusActivation::offered() {
    return !onFoot() && LevelInfo::LevelName != levelName::FirstCar;
}

void BonusActivation::onStart() {
    // The strip is shown in a GUI pass, and drawn before its first update.
    onFrame();
    onGui();
}

void BonusActivation::onDisable() {
    // Either text may be gone by the time this runs, hence the null check.
    for (OverlayText* line : {strip.boosterText.get(), strip.tipText.get()})
        if (line)
            line->text.clear();
}

void BonusActivation::onFrame() {
    const int money = MainMenu::bonus[booster::Money];
    const int experience = MainMenu::bonus[booster::Experience];
    tint(*strip.booster[0], money, MainMenu::bon1);
    tint(*strip.booster[1], experience, MainMenu::bon2);
    strip.boosterText->text = (money > 0 || experience > 0 ? tapToActivate : noBoosters).text();
    // This must follow the tinting and the hint above, or they would undo the clear colour and the
    // empty text.
    if (!offered())
        switchOff();
    // The tip is set after switchOff, so it shows even where no boosters are offered.
    strip.tipText->text = tip();
}

void BonusActivation::onGui() {
    // A screen 1100 wide gives a size of 50 on a race and 20 on foot.
    strip.boosterText->fontSize = screen::width() / (onFoot() ? 55 : 22);
    strip.tipText->fontSize = screen::width() / (onFoot() ? 70 : 28);
}

void BonusActivation::switchOff() {
    for (const Ref<Object>& light : strip.light)
        light->hide();
    for (const Ref<Sprite>& icon : strip.booster)
        icon->color = colors::clear;
    strip.boosterText->text.clear();
}
