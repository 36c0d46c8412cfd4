/*
 * Leads `DailyStatus` from Login through Task and TaskDone to Advert. The frame turns Task into
 * TaskDone once the progress reaches its goal, builds the page for the present status and draws
 * it. The GUI pass takes the claim, which pays boosters and moves the status on, or for an advert
 * only starts the show. Both sides ask `claimable`, so the button is visible just when its zone
 * works.
 */
#include "garage/home/daily_panel.h"

#include "garage/control/gestures.h"
#include "profile/ad_mob.h"
#include "profile/bilingual.h"
#include "profile/daily_tasks.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

using namespace engine;

namespace DailyTasks {
namespace {

// These two are both paid by `claim` and printed by the pages, so the panel promises what the
// player gets.
constexpr int loginBoosters = 1;
constexpr int taskBoosters = 3;

// The advert page also shows while no advert is ready, but then without a button.
bool advertOffered() {
    return DailyStatus == dailyStatus::Advert && ADStatus == advertStatus::Ready;
}

bool claimable() {
    return DailyStatus == dailyStatus::Login || DailyStatus == dailyStatus::TaskDone || advertOffered();
}

// Call this only when `claimable` holds: the last branch does not test the status again and takes
// what is left for an advert.
void claim() {
    if (DailyStatus == dailyStatus::Login) {
        setStatus(dailyStatus::Task);
        profile::addBoosters(booster::Money, loginBoosters);
    } else if (DailyStatus == dailyStatus::TaskDone) {
        setStatus(dailyStatus::Advert);
        profile::addBoosters(booster::Experience, taskBoosters);
        profile::raise(LevelInfo::progressDailyObjectives, "progressDailyObjectives");
        LevelInfo::load = true;
    } else if (AdMob* adverts = AdMob::find()) {
        // The amount is set before the show starts, and it is the same number that the advert page
        // prints.
        MainMenu::adbattery = MainMenu::adbatteryDaily;
        adverts->show(rewardContext::GarageBatteries);
    }
}

} // namespace

// Holds what differs between the pages; `draw` treats them all alike.
struct Panel::Page {
    Color col;
    Bilingual name;
    std::string description;
    Ref<Object> icon;
    int reward;
    float progress = 1;
};

Panel::Panel(Parts parts) : GarageScreen(menuScreen::Main), parts_(parts) {}

void Panel::onScreenGui() {
    if (claimable() && MainMenu::zone(claimZone))
        claim();
}

void Panel::onFrame() {
    // Off the main screen nothing below runs, so a finished task becomes TaskDone only when the
    // player comes back here.
    if (MainMenu::MenuScreen != menuScreen::Main)
        return;

    // Taken before the status may change, and still right afterwards, as both statuses show the
    // task page.
    const bool onTask = DailyStatus == dailyStatus::Task || DailyStatus == dailyStatus::TaskDone;
    if (onTask && DailyTaskProgress >= DailyTaskMaxProgress)
        DailyStatus = dailyStatus::TaskDone;

    parts_.PANEL->setActive(onTask || DailyStatus == dailyStatus::Login || DailyStatus == dailyStatus::Advert);
    parts_.arrow->setActive(!parts_.PANEL->activeSelf());
    // The chain can end in the advert page without a test, because an active panel has one of the
    // four statuses.
    if (parts_.PANEL->activeSelf())
        draw(onTask ? taskPage() : DailyStatus == dailyStatus::Login ? loginPage() : advertPage());
}

Panel::Page Panel::loginPage() const {
    return {.col = parts_.blue,
            .name = {"Добро пожаловать с:", "Welcome to the game с:"},
            .description = Bilingual{"\nВаша ежедневная награда", "\nYour daily reward"}.text(),
            .icon = parts_.iconMoneyCons,
            .reward = loginBoosters};
}

Panel::Page Panel::taskPage() const {
    constexpr Bilingual task{"уничтожить {1} врагов\n[{0}/{1}]", "destroy {1} enemies\n[{0}/{1}]"};
    // The numbered places let the goal appear twice. Both numbers are rounded down, so 49.6 of 50
    // reads [49/50] and the goal shows only once it is reached. The bar is clamped, as the
    // progress may run past the goal.
    return {.col = parts_.green,
            .name = {"Ежедневное задание:", "Daily task:"},
            .description = task.with(floorToInt(DailyTaskProgress), floorToInt(DailyTaskMaxProgress)),
            .icon = parts_.iconExpCons,
            .reward = taskBoosters,
            .progress = clamp01(DailyTaskProgress / DailyTaskMaxProgress)};
}

Panel::Page Panel::advertPage() const {
    constexpr Bilingual offer{"дополнительная награда\nза просмотр рекламы\n{}",
                              "additional reward\nfor viewing ads\n{}"};
    constexpr Bilingual offline{"[требуется интернет]", "[need internet]"};
    // The place in the text stays empty unless the device is offline; an advert that is merely not
    // ready gets no note.
    return {.col = parts_.orange,
            .name = {"Дополнительная награда", "Additional reward"},
            .description = offer.with(ADStatus == advertStatus::NoInternet ? offline.text() : ""),
            .icon = parts_.iconBattery,
            .reward = MainMenu::adbatteryDaily};
}

void Panel::draw(const Page& page) {
    parts_.TextName->text = page.name.text();
    parts_.TextDescription->text = page.description;
    parts_.TextButton->text = Bilingual{"ПОЛУЧИТЬ", "GET"}.text();
    parts_.TextNum->text = fmt::format("+{}", page.reward);
    for (const Ref<Object>& icon : {parts_.iconMoneyCons, parts_.iconExpCons, parts_.iconBattery})
        icon->setActive(icon == page.icon);
    // Scales the bar to the progress; pages that set none keep the default of 1, a full bar.
    parts_.bar->object().setLocalScale({page.progress, 1});
    parts_.button->object().setActive(claimable());
    paint(page.col);
}

// Derives every shade from one colour: a channel of 0.5 gives 0.1 in the background, 0.3 in the
// button and 0.6 in the bar and the button's text. `withAlpha` comes after the multiplication, so
// the opacity does not depend on it.
void Panel::paint(Color col) {
    parts_.outline->color = col;
    parts_.bg->color = (col * 0.2f).withAlpha(0.8f);
    parts_.button->color = (col * 0.6f).withAlpha(1);
    parts_.bar->color = parts_.TextButton->color = col * 1.2f;
}

} // namespace DailyTasks
