#include "playtest/driver.h"

#include "engine/core/error.h"

#include <ctime>
#include <regex>

using namespace engine;

namespace playtest {

namespace {

/// Clear of the ids that commands and the autoplayer use.
constexpr int gestureFinger = 1'000'000;
constexpr int swipeFrames = 6;
/// In screen fractions a frame.
constexpr float swipeSpeed = 0.05f;

/// The simulated device has no time zone, so its local time is counted as if it were universal.
std::int64_t parseClock(const std::string& text) {
    static const std::regex form(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d)(?::(\d\d))?)");
    if (std::smatch match; std::regex_match(text, match, form)) {
        const auto field = [&](std::size_t n) { return match[n].matched ? std::stoi(match[n]) : 0; };
        const std::tm given{field(6), field(5), field(4), field(3), field(2) - 1, field(1) - 1900};
        std::tm normal = given;
        const std::time_t seconds = timegm(&normal);
        const auto fields = [](const std::tm& t) {
            return std::tie(t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon);
        };
        if (fields(normal) == fields(given))
            return seconds;
    }
    throw Error("bad time \"" + text + "\": write it as 2026-03-10T12:00");
}

Vec2 wayOf(Swipe direction) {
    constexpr std::array<Vec2, 4> ways{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    return ways[static_cast<std::size_t>(direction)];
}

} // namespace

Driver::Driver(Game game, const Options& options)
    : frameSeconds_(1.0 / options.fps), clockSetTo_(parseClock(options.clock)),
      runtime_(std::move(game), machineFor(options)) {}

Machine Driver::machineFor(const Options& options) {
    const auto clock = [this] {
        const std::time_t now = secondsNow();
        std::tm parts{};
        gmtime_r(&now, &parts);
        return LocalTime{parts.tm_year + 1900, parts.tm_yday + 1, parts.tm_hour, parts.tm_min, parts.tm_sec};
    };
    return {.saveFile = options.save,
            .seed = options.seed,
            .language = options.language,
            .clock = clock,
            .networkReachable = [this] { return network_; },
            .openLink = [this](std::string_view url) { openedLinks_.emplace_back(url); },
            .storeLink = options.storeLink,
            .portraitSize = options.size,
            .landscapeSize = {options.size.y, options.size.x}};
}

void Driver::frames(int count) {
    for (int n = 0; n < count; ++n) {
        ++framesSinceClockSet_;
        runFrame(runtime_, frameSeconds_);
    }
}

int Driver::framesIn(double seconds) const {
    return roundToInt(seconds / frameSeconds_);
}

void Driver::wait(double seconds) {
    frames(framesIn(seconds));
}

bool Driver::waitUntil(const std::function<bool()>& done, double seconds) {
    for (int left = framesIn(seconds); left > 0; --left) {
        if (done())
            return true;
        frames(1);
    }
    return done();
}

void Driver::tap(Vec2 position) {
    controls().fingerDown(gestureFinger, position);
    frames(2);
    controls().fingerUp(gestureFinger);
    frames(2);
}

void Driver::swipe(Swipe direction) {
    const Vec2 stride = wayOf(direction) * swipeSpeed;
    Vec2 position = Vec2{0.5f, 0.5f} - stride * (swipeFrames / 2.f);
    controls().fingerDown(gestureFinger, position);
    frames(1);
    for (int n = 0; n < swipeFrames; ++n) {
        controls().fingerMove(gestureFinger, position += stride);
        frames(1);
    }
    controls().fingerCancel(gestureFinger);
    wait(0.5);
}

void Driver::press(Key key) {
    controls().setKey(key, true);
    frames(2);
    controls().setKey(key, false);
    frames(2);
}

void Driver::setClock(const std::string& time) {
    clockSetTo_ = parseClock(time);
    framesSinceClockSet_ = 0;
}

std::string Driver::clock() const {
    const std::time_t now = secondsNow();
    std::tm parts{};
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%FT%T", gmtime_r(&now, &parts));
    return text.data();
}

std::int64_t Driver::secondsNow() const {
    return clockSetTo_ + static_cast<std::int64_t>(static_cast<double>(framesSinceClockSet_) * frameSeconds_ + 1e-6);
}

} // namespace playtest
