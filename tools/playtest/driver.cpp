/*
 * Stands in for a device: it feeds the game fingers, keys, a clock and a network state, and
 * advances it frame by frame. Taps, swipes and waits all pass through `frames`, which counts each
 * frame before running it. The simulated time is the moment last set plus the frames counted
 * since, so the host's clock plays no part.
 */
#include "playtest/driver.h"

#include "engine/core/error.h"

#include <fmt/format.h>

#include <cstdlib>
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

/// "2026-03-10T12:00" on a clock that keeps universal time, or "2026-10-25T02:30+01:00" on one that does not.
DeviceTime parseClock(const std::string& text) {
    // Groups 1 to 5 run from year to minute, 6 is the seconds, 7 the offset's sign, 8 and 9 its
    // hours and minutes. The optional ones read as 0 when absent.
    static const std::regex form(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d)(?::(\d\d))?(?:([+-])(\d\d):(\d\d))?)");
    constexpr int longestOffsetHours = 14;
    if (std::smatch match; std::regex_match(text, match, form)) {
        const auto field = [&](std::size_t n) { return match[n].matched ? std::stoi(match[n]) : 0; };
        const std::tm given{field(6), field(5), field(4), field(3), field(2) - 1, field(1) - 1900};
        std::tm normal = given;
        // `timegm` carries fields that are out of range into the next, so 30 February 2026 becomes
        // 2 March. The comparison below then finds a difference and refuses the date.
        const std::time_t local = timegm(&normal);
        const auto fields = [](const std::tm& t) {
            return std::tie(t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon);
        };
        // The sign covers hours and minutes together: "-05:30" is -330. Taking the offset from
        // local time gives universal time, so 02:30+01:00 is stored as 01:30.
        const int offset = (match[7] == "-" ? -1 : 1) * (field(8) * 60 + field(9));
        if (fields(normal) == fields(given) && field(8) <= longestOffsetHours && field(9) < 60)
            return {local - offset * 60, offset};
    }
    throw Error("bad time \"" + text + "\": write it as 2026-03-10T12:00, or as 2026-03-10T12:00+02:00");
}

// Indexed in the order of `Swipe`. Up is negative because y grows downwards.
Vec2 wayOf(Swipe direction) {
    constexpr std::array<Vec2, 4> ways{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    return ways[static_cast<std::size_t>(direction)];
}

} // namespace

// `runtime_` is declared last in the class, so the clock, network state and link list that its
// callbacks use exist before it is built.
Driver::Driver(Game game, const Options& options)
    : frameSeconds_(1.0 / options.fps), clockSetTo_(parseClock(options.clock)),
      runtime_(std::move(game), machineFor(options)) {}

// The callbacks hold `this`, so the driver must stay at the same address for as long as its
// runtime is used.
Machine Driver::machineFor(const Options& options) {
    const auto clock = [this] {
        const std::tm parts = localParts();
        return LocalTime{.year = parts.tm_year + 1900,
                         .dayOfYear = parts.tm_yday + 1,
                         .hour = parts.tm_hour,
                         .minute = parts.tm_min,
                         .second = parts.tm_sec,
                         .utcOffsetMinutes = clockSetTo_.utcOffsetMinutes};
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
    // At 60 frames a second, 0.5 s is 30 frames, and 0.005 s is none.
    return roundToInt(seconds / frameSeconds_);
}

void Driver::wait(double seconds) {
    frames(framesIn(seconds));
}

bool Driver::waitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame and once after the last, so one that already holds
    // costs no frame.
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
    // Starts half the travel before the centre: a left swipe goes from x = 0.65 to 0.35 in six
    // steps.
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
    // Parsed first, so a bad time throws with the old clock and its frame count intact.
    clockSetTo_ = parseClock(time);
    framesSinceClockSet_ = 0;
}

std::string Driver::clock() const {
    const std::tm parts = localParts();
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%FT%T", &parts);
    const int offset = clockSetTo_.utcOffsetMinutes;
    if (offset == 0)
        return text.data();
    // The sign is printed apart from the absolute values, as -30 minutes would lose it in the
    // division by 60.
    return fmt::format("{}{}{:02}:{:02}", text.data(), offset < 0 ? '-' : '+', std::abs(offset) / 60,
                       std::abs(offset) % 60);
}

std::tm Driver::localParts() const {
    // The product can fall a hair short of a whole second, which the cast would cut to the second
    // before; the small addition prevents that.
    const auto run = static_cast<std::int64_t>(static_cast<double>(framesSinceClockSet_) * frameSeconds_ + 1e-6);
    const std::time_t now = clockSetTo_.utcSeconds + run + std::int64_t{clockSetTo_.utcOffsetMinutes} * 60;
    std::tm parts{};
    gmtime_r(&now, &parts);
    return parts;
}

} // namespace playtest
