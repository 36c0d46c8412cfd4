/*
 * Runs one named state at a time: each late frame calls the current pose with the seconds since
 * that state began. `play` leaves a running state alone, whereas `restart` takes it back to zero.
 */
#include "engine/draw/animator.h"

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

Animator& Animator::addState(std::string name, Pose pose) {
    states_.push_back({std::move(name), std::move(pose)});
    return *this;
}

void Animator::play(std::string_view name) {
    if (name != state())
        restart(name);
}

void Animator::restart(std::string_view name) {
    const auto found = std::ranges::find(states_, name, &State::name);
    // An unknown name throws before anything is changed, so the running state stays as it was.
    if (found == states_.end())
        throw Error('"' + object().name() + "\" has no animation \"" + std::string(name) + '"');
    current_ = static_cast<std::size_t>(found - states_.begin());
    seconds_ = 0;
}

const std::string& Animator::state() const {
    static const std::string none;
    return states_.empty() ? none : states_[current_].name;
}

void Animator::onLateFrame() {
    if (states_.empty())
        return;
    states_[current_].pose(seconds_);
    // Time is added after the pose, so a new state is first posed at exactly 0.
    seconds_ += time::frame();
}

Animator::Pose flipbook(Sprite& sprite, std::vector<Picture> pictures, float perSecond, bool loop) {
    return [target = Ref(sprite), pictures = std::move(pictures), perSecond, loop](float seconds) {
        // With three pictures at 10 a second, 0.45 seconds gives page 4, which is picture 1 when
        // looping and picture 2, the last, when not.
        const auto page = static_cast<std::size_t>(floorToInt(seconds * perSecond));
        if (target && !pictures.empty())
            target->picture = pictures[loop ? page % pictures.size() : std::min(page, pictures.size() - 1)];
    };
}

} // namespace engine
