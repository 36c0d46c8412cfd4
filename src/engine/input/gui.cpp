/*
 * Turns fingers into button taps and collects what the GUI draws. A press ties a finger to the
 * button it landed on; later calls with the same rectangle, group and place find it again, and the
 * lift settles it. endFrame then drops the presses whose button or finger has gone.
 */
#include "engine/input/gui_state.h"
#include "engine/input/hands.h"

#include <algorithm>

namespace engine {

namespace {

// File names are compared by content, because equal names may lie at different addresses.
bool samePlace(const std::source_location& a, const std::source_location& b) {
    return a.line() == b.line() && a.column() == b.column() && std::string_view(a.file_name()) == b.file_name();
}

} // namespace

void GuiState::beginPass(int number) {
    pass_ = number;
    drawings_.clear();
}

void GuiState::endFrame() {
    // A button that was away for a frame is a new button when it comes back.
    std::erase_if(presses_, [](const Press& press) {
        const Hands::Finger* finger = Hands::get().finger(press.finger);
        return !press.buttonSeen || !finger || finger->touch.ended();
    });
    for (Press& press : presses_)
        press.buttonSeen = false;
}

void GuiState::forgetAll() {
    presses_.clear();
    drawings_.clear();
}

bool GuiState::button(Rect area, std::string_view group, const std::source_location& where) {
    bool tapped = false;
    for (const Hands::Finger& finger : Hands::get().fingers()) {
        const auto press = std::ranges::find(presses_, finger.touch.id, &Press::finger);
        if (press == presses_.end()) {
            // Presses start in the first pass only, and a finger that already has one goes to the
            // other branch, so a later overlapping button cannot take it. Touches have y from the
            // bottom and the rectangles from the top, hence the flip.
            if (pass_ == 0 && finger.touch.began() && finger.canPress && area.contains(flipped(finger.landedAt)))
                presses_.push_back({finger.touch.id, area, std::string(group), where, true});
        } else if (press->area == area && press->group == group && samePlace(press->where, where)) {
            press->buttonSeen = true;
            if (finger.touch.ended()) {
                tapped |= finger.canPress && area.contains(flipped(finger.touch.position));
                // Erasing the press keeps the second pass from reporting the same tap again.
                presses_.erase(press);
            }
        }
    }
    return tapped;
}

void GuiState::add(Drawing drawing) {
    // Both passes issue the same drawings, so only the last one's are kept.
    if (pass_ == passes - 1)
        drawings_.push_back(std::move(drawing));
}

bool gui::button(Rect area, std::string_view group, std::source_location where) {
    return GuiState::get().button(area, group, where);
}

void gui::setColor(Color color) {
    GuiState::get().color = color;
}

void gui::image(Rect area, Picture picture) {
    GuiState& state = GuiState::get();
    state.add({area, state.color, picture, {}});
}

void gui::frame(Rect area, std::string_view label) {
    GuiState& state = GuiState::get();
    state.add({area, state.color, {}, std::string(label)});
}

} // namespace engine
