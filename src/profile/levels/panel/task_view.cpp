#include "profile/levels/panel/task_view.h"

#include "profile/levels/level_info.h"
#include "profile/levels/stars.h"

using namespace engine;

namespace LevelInfo {
namespace {

/// `starsBefore` of the task's stars stand on the line above. Only the line that is being worked on shows numbers.
void drawLine(const TaskView::Line& line, const Tally& tally, int starsBefore = 0) {
    const int earned = tally.stars() - starsBefore;
    for (int star = 0; star < TaskView::starsInLine; ++star)
        line.s[star]->color = star < earned ? colors::white : Color{0, 0, 0, 0.4f};

    const bool ahead = earned < 0;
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
    const auto tasks = longTermTasks();
    lines[0].TextTask->text = tasks[0].title.text();
    lines[1].TextTask->text = lines[0].TextTask->text + " II";
    for (std::size_t i = 1; i < tasks.size(); ++i)
        lines[i + 1].TextTask->text = tasks[i].title.text();
}

void TaskView::draw() const {
    const auto tasks = longTermTasks();
    drawLine(lines[0], tasks[0].tally);
    drawLine(lines[1], tasks[0].tally, starsInLine);
    for (std::size_t i = 1; i < tasks.size(); ++i)
        drawLine(lines[i + 1], tasks[i].tally);
    for (const Ref<Text>& total : TextAllStars)
        total->text = fmt::format("{}/{}", stars, allStars);
}

} // namespace LevelInfo
