#include "engine/window/window.h"

#include <atomic>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace engine {

namespace {

/// The game while it shows a box; none at other times.
std::atomic<pid_t> showing{0};

/// In every copy of the game that is forked. SDL shows its box from one, and a box that outlived the game would keep
/// its terminal's pipes open with nobody to close it: the system ends that copy as the game ends, however it ends.
void endWithTheGame() {
    const pid_t game = showing.load();
    if (game == 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before it could be watched.
    if (getppid() != game)
        _exit(1);
}

} // namespace

void showFailure(const std::string& title, const std::string& message) {
    // Without a desktop there is nobody to see a box, nor to close it, and the terminal has been told already.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return;
    // The box must not keep the game from being ended as any other program is.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    static std::once_flag watching;
    std::call_once(watching, [] { pthread_atfork(nullptr, nullptr, endWithTheGame); });
    showing = getpid();
    try {
        const Display display;
        // Where SDL has no way to show one, the terminal has still been told.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    } catch (const Error&) {
        // The display named cannot be opened.
    }
    showing = 0;
}

} // namespace engine
