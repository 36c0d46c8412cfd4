#pragma once

#include "engine/draw/sprite.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named animation states, one of which runs at a time, on game time. The first one added runs at the start.
class Animator : public Component {
public:
    /// Poses something for the moment `seconds` after its state began.
    using Pose = std::function<void(float seconds)>;

    Animator& addState(std::string name, Pose pose);
    /// Goes on if that state is already running.
    void play(std::string_view name);
    void restart(std::string_view name);
    const std::string& state() const;

private:
    struct State {
        std::string name;
        Pose pose;
    };

    void onLateFrame() override;

    std::vector<State> states_;
    std::size_t current_ = 0;
    float seconds_ = 0;
};

/// A pose that shows pictures in turn. Without `loop` it stays on the last one.
Animator::Pose flipbook(Sprite& sprite, std::vector<Picture> pictures, float perSecond, bool loop = true);

} // namespace engine
