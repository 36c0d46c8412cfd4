/*
 * Fills the tasks screen: TaskText writes the titles, draw the stars, bars and numbers. Both walk
 * `tasks` by index, so its order is that of the lines on screen. A row points at a member of
 * Tallies, which lets one drawLine serve all of them.
 */
#include "profile/levels/panel/task_view.h"

#include "profile/bilingual.h"
#include "profile/levels/level_info.h"
#include "profile/levels/stars.h"

using namespace engine;

namespace LevelInfo {
namespace {

struct Task {
    Bilingual title;
    Tally Tallies::*tally;
    /// So many of its stars stand on the line above.
    int starsBefore = 0;
};

constexpr std::array<Task, TaskView::lineCount> tasks{{
    {{"Суммарный опыт", "Total experience"}, &Tallies::SumExpStars},
    {{"Суммарный опыт II", "Total experience II"}, &Tallies::SumExpStars, TaskView::starsInLine},
    {{"Максимальный уровень авто", "Maximum car level"}, &Tallies::MaxCarLvlStars},
    {{"Разбито вражеских машин", "Enemy cars destroyed"}, &Tallies::EnemyCarsStars},
    {{"Убито зомби", "Zombies killed"}, &Tallies::ZombieKillsStars},
    {{"Получено покрасок", "Skins received"}, &Tallies::SumSkinsStars},
    {{"Выполнено ежедневных заданий", "Daily tasks completed"}, &Tallies::DailyObjectivesStars},
    {{"Получено ящиков с припасами", "Boxes of supplies received"}, &Tallies::BoxesStars},
}};

constexpr Color unearned{0, 0, 0, 0.4f};

/// Only the line that is being worked on shows numbers.
void drawLine(const TaskView::Line& line, const Tally& tally, int starsBefore) {
    // Experience of 150,000 earns seven stars. The first row gets 7 and counts as passed; the
    // second gets 2, with a bar of 150,000/200,000, or 0.75. Below five stars the second row's
    // count is negative, and it stays blank.
    const int earned = tally.stars() - starsBefore;
    for (int star = 0; star < TaskView::starsInLine; ++star)
        line.s[star]->color = star < earned ? colors::white : unearned;

    const bool ahead = earned < 0;
    // Passed means that more thresholds follow this row's own. A task's last row never is: with
    // all stars, target() returns the value, so it shows a full bar and, say, "80/80".
    const bool passed =
        earned >= TaskView::starsInLine && std::ssize(tally.thresholds) > starsBefore + TaskView::starsInLine;
    const float share = ahead    ? 0
                        : passed ? 1
                                 : clamp01(static_cast<float>(tally.value) / static_cast<float>(tally.target()));
    line.line->setLocalScale(TaskView::fullBar * Vec2{share, 1});
    line.TextProgress->text = ahead || passed ? "" : fmt::format("{}/{}", tally.value, tally.target());
}

} // namespace

void TaskView::TaskText() const {
    for (std::size_t i = 0; i < tasks.size(); ++i)
        lines[i].TextTask->text = tasks[i].title.text();
}

void TaskView::draw() const {
    const Tallies now = tallies();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        drawLine(lines[i], now.*tasks[i].tally, tasks[i].starsBefore);
    // Uses the shared total as it was last counted; nothing is recounted here.
    for (const Ref<Text>& total : TextAllStars)
        total->text = fmt::format("{}/{}", stars, allStars);
}

} // namespace LevelInfo
