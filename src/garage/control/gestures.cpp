#include "garage/control/gestures.h"

#include "garage/control/controller.h"

#include <utility>

using namespace engine;

namespace MainMenu {
namespace {

/// It runs down in both GUI passes, so the lock lasts half as many seconds.
constexpr float taplocktime = 0.4f;
/// The screen's width over this is the swipe threshold.
constexpr int swipesAcross = 60;

/// A GUI pass answers one gesture. Two at once could choose a locked car and pass its lock, or lead off the grid.
bool& answered = shared(false);

bool movesEnough(Vec2 movement, Swipe direction) {
    switch (direction) {
    case Swipe::Left:
        return movement.x < -movex;
    case Swipe::Right:
        return movement.x > movex;
    case Swipe::Up:
        return movement.y > movey;
    case Swipe::Down:
        return movement.y < -movey;
    }
    return false;
}

} // namespace

void play(Clip clip) {
    view.audio->playOnce(clip, sound);
}

void click() {
    play(view.klik);
}

bool silentZone(Rect area, std::source_location where) {
    return gui::button(area, MenuScreen, where) && !std::exchange(answered, true);
}

bool zone(Rect area, std::source_location where) {
    const bool tapped = silentZone(area, where);
    if (tapped)
        click();
    return tapped;
}

std::optional<Swipe> takeSwipe(std::span<const Swipe> directions, Finger finger) {
    if (!tap || taplock > 0 || answered)
        return std::nullopt;
    for (const Touch& touch : input::touches())
        for (Swipe direction : directions)
            if (movesEnough(touch.movement, direction)) {
                click();
                answered = true;
                tap = finger == Finger::Kept;
                taplock = taplocktime;
                return direction;
            }
    return std::nullopt;
}

bool swiped(Swipe direction, Finger finger) {
    return takeSwipe({&direction, 1}, finger).has_value();
}

void trackFingers() {
    answered = false;
    const int wholePixels = screen::width() / swipesAcross;
    movex = movey = static_cast<float>(wholePixels);
    for (const Touch& touch : input::touches()) {
        if (touch.began())
            tap = true;
        else if (touch.ended())
            tap = false;
    }
    taplock -= time::frame();
}

} // namespace MainMenu
