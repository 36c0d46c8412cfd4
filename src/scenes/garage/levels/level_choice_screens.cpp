/*
 * Builds the screens for choosing level sets, levels and tasks, and joins them under one
 * LevelInfo::Panel. The builders enter their objects in three views, which the panel is given at
 * the end, so it must be added after all of them have run.
 */
#include "scenes/garage/levels/level_choice_screens.h"

#include "scenes/garage/garage_scene.h"

using namespace engine;

namespace scenes {
namespace {

/// Gives the text of the star total.
Text& addHeading(const Layout& cell, Words title) {
    constexpr Rect total = screenHeading.part({0.65f, 0.2f, 0.3f, 0.6f});
    cell.plate(screenHeading);
    cell.label(title, screenHeading.part({0.06f, 0.15f, 0.57f, 0.7f}),
               {.size = 32, .color = palette::hazard, .align = Align::Left, .shadow = true});
    cell.plate(total, Plate::Well);
    cell.icon("ui/icons/star", total.part({0.04f, 0.12f, 0.28f, 0.76f}));
    return cell.text("", total.part({0.34f, 0.1f, 0.6f, 0.8f}), {.size = 27});
}

} // namespace

void addLevelChoiceScreens(const Layout& sets, const Layout& levels, const Layout& tasks) {
    LevelInfo::SetView setView;
    LevelInfo::LevelView levelView;
    LevelInfo::TaskView taskView;
    // The star total stands on two screens, so the panel gets both texts. The levels screen gets
    // no heading here.
    taskView.TextAllStars = {addHeading(sets, {"Наборы уровней", "Level sets"}),
                             addHeading(tasks, {"Задания", "Tasks"})};
    addSetsScreen(sets, setView);
    addLevelsScreen(levels, setView, levelView);
    addTasksScreen(tasks, taskView);
    levels.object().add<LevelInfo::Panel>(setView, levelView, taskView);
    preloadPictures("garage/roads");
}

} // namespace scenes
