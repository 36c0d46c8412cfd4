#pragma once

#include <signal.h>

namespace engine {

/// While it lives, a hang-up (the terminal that the game was started from is closed) ends the game as SIGTERM does.
/// SDL makes SIGTERM a quit event while its video is on, and the game then leaves with its last save made, where the
/// hang-up itself would end it on the spot. A game started to ignore hang-ups, as by nohup, goes on ignoring them.
class HangUp {
public:
    HangUp();
    ~HangUp();
    HangUp(const HangUp&) = delete;
    HangUp& operator=(const HangUp&) = delete;

private:
    struct sigaction previous_ {};
    bool taken_ = false;
};

} // namespace engine
