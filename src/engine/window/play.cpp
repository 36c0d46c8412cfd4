#include "engine/window/play.h"

#include "engine/sound/speaker.h"
#include "engine/window/display_loss.h"
#include "engine/window/hang_up.h"
#include "engine/window/launch.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A frame shorter than this share of a refresh was not held back by the display.
constexpr double unsynchronised = 0.75;
constexpr Seconds limitedFrame{1.0 / 60};
constexpr int idleWakeMilliseconds = 250;

/// Some drivers promise to wait for the display and do not; then the game holds itself to 60 frames a second.
class Pacer {
public:
    void finishFrame(Steady::time_point began, double refreshSeconds) {
        const bool early = Seconds(Steady::now() - began).count() < refreshSeconds * unsynchronised;
        // One early frame only means that the one before was late.
        earlyFrames_ = std::clamp(earlyFrames_ + (early ? 1 : -1), 0, 2 * patience);
        if (earlyFrames_ >= patience)
            std::this_thread::sleep_until(began + limitedFrame);
    }

private:
    static constexpr int patience = 5;
    int earlyFrames_ = 0;
};

} // namespace

void play(Game game, const WindowOptions& options) {
    const HangUp hangUp;
    // Watched from before the window opens: Xlib's own way out is `exit`, which frees what the thread that builds the
    // game is still using. Until the game is built nothing has been played, and nothing is saved.
    Runtime* built = nullptr;
    const DisplayLoss displayLoss([&] { return built ? built->finish() : LastSave::Made; });
    Launch launch(std::move(game), options);
    Runtime& runtime = launch.runtime();
    built = &runtime;
    Window& window = launch.window();
    std::optional<Speaker> speaker;
    Pacer pacer;

    for (Steady::time_point last = Steady::now(); window.pollEvents();) {
        if (window.minimised()) {
            Sounds::get().mixer.hold(true);
            SDL_WaitEventTimeout(nullptr, idleWakeMilliseconds);
            last = Steady::now();
            continue;
        }
        const Steady::time_point now = Steady::now();
        window.fit();
        runtime.frame(Seconds(now - std::exchange(last, now)).count(), [&] { window.draw(); });
        window.present();
        // An audio device can be slow to open, so the first picture does not wait for it.
        if (!speaker)
            speaker.emplace();
        pacer.finishFrame(now, window.refreshSeconds());
    }
    runtime.finish();
}

} // namespace engine
