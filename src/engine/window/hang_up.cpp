#include "engine/window/hang_up.h"

namespace engine {

namespace {

void asTermination(int) {
    // Whatever SIGTERM does at the moment: before SDL's video is on, and after, it ends the game, as the hang-up
    // would have.
    std::raise(SIGTERM);
}

} // namespace

HangUp::HangUp() {
    sigaction(SIGHUP, nullptr, &previous_);
    if (previous_.sa_handler != SIG_DFL)
        return;
    struct sigaction forward {};
    forward.sa_handler = asTermination;
    sigemptyset(&forward.sa_mask);
    forward.sa_flags = SA_RESTART;
    taken_ = sigaction(SIGHUP, &forward, nullptr) == 0;
}

HangUp::~HangUp() {
    if (taken_)
        sigaction(SIGHUP, &previous_, nullptr);
}

} // namespace engine
