#include "engine/window/hang_up.h"

#include <unistd.h>

namespace engine {

namespace {

void asTermination(int) {
    // SDL makes SIGTERM a quit event while its video is on; before and after that, SIGTERM ends the game on the spot,
    // as the hang-up would have. SDL's threads do not take it, so it goes to the process, not to this thread.
    kill(getpid(), SIGTERM);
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
