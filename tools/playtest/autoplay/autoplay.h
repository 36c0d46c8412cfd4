#pragma once

#include "playtest/driver.h"

#include <memory>

namespace playtest {

/// An honest player of one stage: it looks at the scene, and acts only through fingers.
class Autoplayer {
public:
    /// The ids of the fingers that it may use. They are lifted for it when it is done.
    static constexpr int firstFinger = 2'000'000;
    static constexpr int fingerCount = 5;

    virtual ~Autoplayer() = default;
    /// Called before each frame in which the stage is being played.
    virtual void play(Driver& driver) = 0;
};

/// Starts or resumes the running stage, and plays it until it is won or lost or `seconds` of real time are up.
/// `eachFrame` is for tests that watch the play.
void autoplay(Driver& driver, double seconds, const std::function<void()>& eachFrame = {});

} // namespace playtest
