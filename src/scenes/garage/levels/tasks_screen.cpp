/*
 * Lays out the list of tasks as equal rows, each with an icon, a description, a progress bar with
 * its text, and stars. addLine builds one row and gives back its handles, which addTasksScreen
 * stores in the TaskView so that the contents can be filled in later. The second row also gets a
 * lock that shows while its progress text is empty.
 */
#include "scenes/garage/levels/level_choice_screens.h"

using namespace engine;
using LevelInfo::TaskView;

namespace scenes {
namespace {

// A part of a row, not of the screen. The well, the progress text and the waiting lock all use it,
// so they stay aligned.
constexpr Rect bar{0.16f, 0.55f, 0.5f, 0.29f};
/// The second experience line carries on where the first ends.
constexpr std::size_t followingLine = 1;

TaskView::Line addLine(const Layout& cell, Rect row, Picture icon) {
    TaskView::Line line;
    cell.plate(cell.inset(row, 2), Plate::Button);
    cell.icon(icon, row.part({0.035f, 0.17f, 0.1f, 0.66f}));
    line.TextTask = cell.text("", row.part({0.16f, 0.13f, 0.8f, 0.38f}), {.align = Align::Left, .shadow = true});
    cell.plate(row.part(bar), Plate::Well);
    line.line = cell.bar("line", cell.inset(row.part(bar), 3), Color::hex(0x5b9a28), TaskView::fullBar).object();
    line.TextProgress = cell.text("", row.part(bar), {.size = 17, .shadow = true});
    // The stars begin right of the bar, which ends at 0.66. A fifth would end at 0.68 + 4 * 0.057
    // + 0.056 = 0.964 of the row, and a sixth would run past its edge.
    for (float x = 0.68f; Ref<Sprite> & star : line.s) {
        star = cell.icon("ui/icons/star", row.part({x, 0.5f, 0.056f, 0.36f}));
        x += 0.057f;
    }
    return line;
}

/// A line that is not open yet says nothing, so its empty well shows a lock instead.
void addWaitingLock(const Layout& cell, Rect row, const TaskView::Line& line) {
    // Copies the text's handle, so the line must already be built when this is called.
    const auto waiting = [text = line.TextProgress] { return text->live() && text->text.empty(); };
    cell.groupShownWhile("waiting", waiting)
        .icon("ui/icons/lock", row.part(bar).part({0.44f, 0.08f, 0.12f, 0.84f}), palette::dim);
}

} // namespace

void addTasksScreen(const Layout& cell, TaskView& view) {
    // Matched to view.lines by index, so there must be at least as many icons as lines.
    constexpr std::array icons{"ui/icons/experience", "ui/icons/experience", "ui/icons/trophy", "ui/icons/scrap_metal",
                               "ui/icons/skull",      "ui/icons/paint",      "ui/icons/clock",  "ui/icons/supply_box"};
    Rect row{0.02f, 0.3f, 0.96f, 0.086f};
    for (std::size_t i = 0; i < view.lines.size(); ++i, row.y += row.h) {
        view.lines[i] = addLine(cell, row, icons[i]);
        if (i == followingLine)
            addWaitingLock(cell, row, view.lines[i]);
    }
}

} // namespace scenes
