#pragma once

#include "build_settings.h"
#include "engine/runtime.h"

#include <ctime>
#include <optional>

namespace playtest {

enum class Swipe { Left, Right, Up, Down };

struct Options {
    std::filesystem::path save{};
    std::uint64_t seed = 1;
    /// Upright, in pixels; landscape scenes swap the two.
    engine::Vec2 size{540, 960};
    int fps = 60;
    std::string clock = "2026-03-10T12:00";
    std::string language = "en";
    /// The game's page in its store, which the about screen opens.
    std::string storeLink = build::storeLink;
};

/// A setting of the simulated device's clock.
struct DeviceTime {
    std::int64_t utcSeconds;
    int utcOffsetMinutes;
};

/// Plays a game with no window, on a simulated clock. Positions are screen fractions from the top-left corner.
class Driver {
public:
    Driver(engine::Game game, const Options& options);

    void frames(int count);
    /// Real seconds.
    void wait(double seconds);
    /// Runs frames until `done` holds; false if it still does not after `seconds` of real time.
    bool waitUntil(const std::function<bool()>& done, double seconds = 30);

    /// A finger down for two frames, then up, then two more frames.
    void tap(engine::Vec2 position);
    void tap(engine::Rect zone) { tap(zone.centre()); }
    void tap(float x, float y) { tap(engine::Vec2{x, y}); }
    /// A swipe that presses no button, then half a second.
    void swipe(Swipe direction);
    /// A key down for two frames, then up, then two more frames.
    void press(engine::Key key);
    /// Single fingers and keys, seen by the next frame.
    engine::Controls& controls() { return runtime_.controls(); }

    /// "2026-03-10T13:30", with or without seconds, and with or without the local time's offset from universal time
    /// ("2026-10-25T02:30+01:00"), which daylight saving changes. Anything else is an `engine::Error`.
    void setClock(const std::string& time);
    /// In the same form.
    std::string clock() const;
    void setNetwork(bool reachable) { network_ = reachable; }
    double frameSeconds() const { return frameSeconds_; }
    int framesIn(double seconds) const;

    engine::Runtime& runtime() { return runtime_; }
    const engine::Runtime& runtime() const { return runtime_; }
    /// The links that the game has opened.
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }

    /// Runs each frame. A benchmark puts its own here, to draw and time them.
    std::function<void(engine::Runtime&, double seconds)> runFrame = [](engine::Runtime& game, double seconds) {
        game.frame(seconds);
    };

private:
    engine::Machine machineFor(const Options& options);
    /// The device's local time now.
    std::tm localParts() const;

    double frameSeconds_;
    /// The device's clock when it was last set, and the frames run since.
    DeviceTime clockSetTo_;
    std::int64_t framesSinceClockSet_ = 0;
    bool network_ = true;
    std::vector<std::string> openedLinks_;
    engine::Runtime runtime_;
};

} // namespace playtest
