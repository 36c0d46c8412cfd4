#include "garage/home/daily_panel.h"
#include "profile/daily_tasks.h"
#include "profile/levels/event_windows.h"
#include "profile/levels/level_info.h"
#include "support/session.h"

#include <fmt/format.h>

#include <limits>

using namespace engine;
using prefs::readInt;

namespace {

/// The clock as the device shows it, set one reading after another.
using Readings = std::vector<const char*>;

std::string both(const Readings& clock) {
    return fmt::format("{}", fmt::join(clock, " to "));
}

} // namespace

TEST(FuelClock, AUnitComesBackForEachMinuteTheClockMovesForward) {
    struct Case {
        int fuel;
        Readings clock;
        int fuelAfter;
    };
    for (const Case& c : {
             Case{100, {"2026-03-10T12:00", "2026-03-10T13:30"}, 190},
             {100, {"2026-03-10T12:00", "2026-03-10T16:10"}, 300},
             {100, {"2026-03-10T23:50", "2026-03-11T00:05"}, 115},
             {100, {"2026-12-31T23:50", "2027-01-01T00:05"}, 115},
             {100, {"2028-12-31T23:50", "2029-01-01T00:05"}, 115},
             {100, {"2028-02-28T23:50", "2028-02-29T00:05"}, 115},
             {0, {"2026-01-10T12:00", "2026-07-11T12:00"}, 300},
             // Daylight saving moves the local clock, and not the time that passes.
             {100, {"2026-10-25T02:59+02:00", "2026-10-25T02:00+01:00"}, 101},
             {100, {"2026-10-25T02:59+02:00", "2026-10-25T02:00+01:00", "2026-10-25T03:00+01:00"}, 161},
             {100, {"2026-03-29T01:59+01:00", "2026-03-29T03:00+02:00"}, 101},
         }) {
        Session game({}, {.clock = c.clock.front()});
        prefs::writeInt("petrol", c.fuel);
        for (const char* reading : c.clock) {
            game->setClock(reading);
            game->frames(1);
        }
        EXPECT_EQ(readInt("petrol"), c.fuelAfter) << both(c.clock);
    }
}

namespace {

enum class Act {
    /// A garage frame at the reading.
    Look,
    /// A launch at the reading, and the daily reward taken if the main screen offers it.
    Launch,
    /// A garage frame, and the airdrop of the window open then won.
    WinAirdrop,
};

struct Step {
    const char* clock;
    Act act = Act::Look;
};

/// A save last played at a local time, as the garage stamps it: fuel, its clock and the day of the year.
SavedValues playedAt(int fuel, int dayOfYear, int hour, int minute) {
    return {{"petrol", fuel},        {"LastTimeDay", dayOfYear},
            {"LastTimeHours", hour}, {"LastTimeMinutes", minute},
            {"LastDay", dayOfYear},  {"bonus1", 0}};
}

SavedValues with(SavedValues save, const SavedValues& more) {
    save.insert(more.begin(), more.end());
    return save;
}

/// 2026-03-10T12:00, and the same a year later, as the game keeps them with their years.
constexpr int march10NextYearMinute = 30'078'000;
constexpr int march10NextYearDay = 20'887;
constexpr int march10NextYearNoon = 501'300;

/// The clock set from one reading to another and back again, so many times over, starting at the first.
std::vector<Step> swung(const char* from, const char* to, int times) {
    std::vector<Step> steps{{from}};
    for (int swing = 0; swing < times; ++swing)
        steps.insert(steps.end(), {{to}, {from}});
    return steps;
}

std::string readingsOf(const std::vector<Step>& steps) {
    Readings clock;
    for (const Step& step : steps)
        clock.push_back(step.clock);
    return both(clock);
}

} // namespace

// Each reading counts from the one before, back or forward: fuel comes back for each real minute that the clock moves
// on and goes for each minute that it is set back, within the tank; a login on any other local date than the last is
// another day; and a window won stays won on its own local date and start hour only. A daylight-saving or time-zone
// change moves no real minute, and a clock that was wrong once holds nothing up once it is right.
TEST(Clock, EachReadingCountsFromTheLastBackOrForth) {
    struct Case {
        const char* what;
        SavedValues save;
        std::vector<Step> steps;
        int fuel;
        int dailyRewards;
        bool airdropOpen;
    };
    const SavedValues march10 = playedAt(100, 69, 12, 0);
    const SavedValues march10Task = with(march10, {{"DailyStatus", "задание"}});
    const SavedValues aYearAhead = with(playedAt(0, 69, 12, 0), {{"LatestFuelMinute", march10NextYearMinute},
                                                                 {"LatestLoginDay", march10NextYearDay},
                                                                 {"LatestAirWindow", march10NextYearNoon},
                                                                 {"WonAirMinute", march10NextYearMinute}});
    const SavedValues newYearsEve = playedAt(300, 365, 0, 0);
    const Case cases[] = {
        // The fuel
        {"an hour set back", march10, {{"2026-03-10T12:00"}, {"2026-03-10T11:00"}}, 40, 0, true},
        {"an hour back and right, five times over", march10, swung("2026-03-10T12:00", "2026-03-10T11:00", 5), 100, 0,
         true},
        {"ten minutes back and right, thirty times over", march10, swung("2026-03-10T12:00", "2026-03-10T11:50", 30),
         100, 0, true},
        {"set back five hours from an empty tank, then on",
         playedAt(0, 69, 12, 0),
         {{"2026-03-10T12:00"}, {"2026-03-10T07:00"}, {"2026-03-10T12:01"}},
         300,
         0,
         true},
        {"set on an hour from a full tank, then right",
         playedAt(300, 69, 12, 0),
         {{"2026-03-10T12:00"}, {"2026-03-10T13:00"}, {"2026-03-10T12:00"}},
         240,
         0,
         true},
        {"set back over New Year",
         playedAt(100, 1, 0, 10),
         {{"2027-01-01T00:10"}, {"2026-12-31T23:50"}, {"2027-01-01T00:20"}},
         110,
         0,
         true},
        {"set back half a year",
         playedAt(0, 191, 12, 0),
         {{"2026-07-10T12:00"}, {"2026-01-11T12:00"}, {"2026-01-11T12:30"}},
         30,
         0,
         true},
        {"a time zone an hour behind, half an hour on",
         march10,
         {{"2026-03-10T12:00"}, {"2026-03-10T11:30-01:00"}},
         130,
         0,
         false},
        {"daylight saving ends",
         playedAt(100, 297, 23, 59),
         {{"2026-10-24T23:59+02:00", Act::Launch},
          {"2026-10-25T02:59+02:00", Act::Launch},
          {"2026-10-25T02:00+01:00", Act::Launch}},
         281,
         1,
         true},
        // A clock that was wrong once
        {"a year ahead, then right",
         playedAt(0, 69, 12, 0),
         {{"2026-03-10T12:00", Act::Launch},
          {"2027-03-10T12:00", Act::Launch},
          {"2026-03-10T12:05", Act::Launch},
          {"2026-03-11T00:10", Act::Launch}},
         300,
         3,
         true},
        {"a save from a clock a year ahead",
         aYearAhead,
         {{"2026-03-10T12:00", Act::Launch}, {"2026-03-10T12:30", Act::Launch}},
         30,
         1,
         true},
        {"a save from a clock a year ahead, the next day",
         aYearAhead,
         {{"2026-03-10T12:00", Act::Launch}, {"2026-03-11T00:10", Act::Launch}},
         300,
         2,
         true},
        {"a save from a clock at the end of time",
         with(playedAt(0, 69, 12, 0), {{"LatestFuelMinute", std::numeric_limits<int>::max()}}),
         {{"2026-03-10T12:00"}, {"2026-03-10T12:30"}},
         30,
         0,
         true},
        {"the end of time, then right",
         playedAt(0, 69, 12, 0),
         {{"2026-03-10T12:00", Act::Launch},
          {"9999-12-31T23:59", Act::Launch},
          {"2026-03-10T12:30", Act::Launch},
          {"2026-03-11T00:10", Act::Launch}},
         300,
         3,
         true},
        // The garage's own stamps have no year: each is the latest such day not after today.
        {"a stamp of an hour and a half ago", march10, {{"2026-03-10T13:30", Act::Launch}}, 190, 0, false},
        {"a stamp of New Year's Eve",
         with(playedAt(100, 365, 23, 50), {{"DailyStatus", "задание"}}),
         {{"2027-01-01T00:05", Act::Launch}},
         115,
         1,
         true},
        {"a day stamp from eight months ago",
         with(playedAt(0, 200, 12, 0), {{"DailyStatus", "задание"}}),
         {{"2026-03-10T12:00", Act::Launch}},
         300,
         1,
         true},
        {"a day stamp of tomorrow's day of the year",
         with(playedAt(0, 69, 12, 0), {{"DailyStatus", "задание"}}),
         {{"2026-03-09T12:30", Act::Launch}},
         300,
         1,
         true},
        {"a day stamp from the last day of a leap year",
         with(playedAt(0, 366, 23, 50), {{"DailyStatus", "задание"}}),
         {{"2029-01-01T00:05", Act::Launch}},
         15,
         1,
         true},
        // The login day
        {"later today", march10Task, {{"2026-03-10T18:00", Act::Launch}}, 300, 0, true},
        {"the day after", march10Task, {{"2026-03-11T12:00", Act::Launch}}, 300, 1, true},
        {"the day before",
         march10Task,
         {{"2026-03-10T12:00", Act::Launch}, {"2026-03-09T12:00", Act::Launch}},
         0,
         1,
         true},
        {"the same day a year later",
         march10Task,
         {{"2026-03-10T12:00", Act::Launch}, {"2027-03-10T12:00", Act::Launch}},
         300,
         1,
         true},
        {"swung back and forth a day",
         playedAt(0, 69, 12, 0),
         {{"2026-03-10T12:00", Act::Launch},
          {"2026-03-11T12:00", Act::Launch},
          {"2026-03-10T12:00", Act::Launch},
          {"2026-03-11T12:00", Act::Launch},
          {"2026-03-10T12:00", Act::Launch}},
         0,
         4,
         true},
        // The airdrop, won on 31 December
        {"won at 01:20, at 01:29",
         newYearsEve,
         {{"2026-12-31T01:20", Act::WinAirdrop}, {"2026-12-31T01:29"}},
         300,
         0,
         false},
        {"won at 01:20, at 02:00",
         newYearsEve,
         {{"2026-12-31T01:20", Act::WinAirdrop}, {"2026-12-31T02:00"}},
         300,
         0,
         true},
        {"won, then set back within the window",
         newYearsEve,
         {{"2026-12-31T02:10", Act::WinAirdrop}, {"2026-12-31T02:20"}, {"2026-12-31T02:05"}},
         285,
         0,
         false},
        {"won, then the next window",
         newYearsEve,
         {{"2026-12-31T02:10", Act::WinAirdrop}, {"2026-12-31T04:10"}},
         300,
         0,
         true},
        {"won, then set back to the window before",
         newYearsEve,
         {{"2026-12-31T02:10", Act::WinAirdrop}, {"2026-12-31T00:10"}},
         180,
         0,
         true},
        // The same instant, in zones whose windows are others by the local clock.
        {"won, then two hours ahead",
         newYearsEve,
         {{"2026-12-31T02:10", Act::WinAirdrop}, {"2026-12-31T04:10+02:00"}},
         300,
         0,
         true},
        {"won, then an hour behind",
         newYearsEve,
         {{"2026-12-31T02:10", Act::WinAirdrop}, {"2026-12-31T01:10-01:00"}},
         300,
         0,
         true},
        {"won, then two hours behind and two hours on, at the window's own local hour",
         newYearsEve,
         {{"2026-12-31T02:10", Act::WinAirdrop}, {"2026-12-31T02:10-02:00"}},
         300,
         0,
         false},
        {"won a year ahead, then right in the same window",
         newYearsEve,
         {{"2027-12-31T02:10", Act::WinAirdrop}, {"2026-12-31T02:20"}},
         0,
         0,
         true},
        {"won, then the same window a year later",
         newYearsEve,
         {{"2026-12-31T02:10", Act::WinAirdrop}, {"2027-12-31T02:10"}},
         300,
         0,
         true},
    };
    for (const Case& c : cases) {
        Session game(c.save, {.clock = c.steps.front().clock});
        for (const Step& step : c.steps) {
            if (step.act == Act::Launch) {
                game.relaunch(step.clock);
                game->tap(DailyTasks::claimZone);
                continue;
            }
            game->setClock(step.clock);
            game->frames(1);
            if (step.act == Act::WinAirdrop)
                LevelInfo::claimEventWindow(eventLevel::Airdrop);
        }
        game->frames(1);
        const std::string where = fmt::format("{}: {}", c.what, readingsOf(c.steps));
        EXPECT_EQ(readInt("petrol"), c.fuel) << where;
        EXPECT_EQ(readInt("bonus1"), c.dailyRewards) << where;
        EXPECT_EQ(LevelInfo::AirEvent, c.airdropOpen) << where;
    }
}
