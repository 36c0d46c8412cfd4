/*
 * Moves the clock forwards, backwards, over New Year and through daylight saving, and checks the
 * fuel and daily rewards that come of it. Progress is measured from the latest time ever seen, not
 * from the previous reading, so swinging the clock to and fro earns nothing twice. The tests
 * change the clock within a session, between launches, or against an older save that holds only a
 * day of the year and a time.
 */
#include "garage/home/daily_panel.h"
#include "profile/daily_tasks.h"
#include "support/session.h"

#include <fmt/format.h>

using namespace engine;
using prefs::readInt;

namespace {

/// The clock as the device shows it, set one reading after another.
using Readings = std::vector<const char*>;

std::string both(const Readings& clock) {
    return fmt::format("{}", fmt::join(clock, " to "));
}

} // namespace

TEST(FuelClock, AUnitComesBackForEachMinuteBeyondTheLatestTimeSeen) {
    struct Case {
        int fuel;
        Readings clock;
        int fuelAfter;
    };
    // Ninety minutes turn 100 into 190, while 250 minutes would give 350 and stop at the limit of
    // 300. After 12:00, 11:30 and 12:10 only the ten minutes past 12:00 count. In October
    // 02:59+02:00 is 00:59 UTC and 02:00+01:00 is 01:00 UTC, so one minute has passed although the
    // local clock went back.
    for (const Case& c : {
             Case{100, {"2026-03-10T12:00", "2026-03-10T13:30"}, 190},
             {100, {"2026-03-10T12:00", "2026-03-10T16:10"}, 300},
             {100, {"2026-03-10T23:50", "2026-03-11T00:05"}, 115},
             {100, {"2026-12-31T23:50", "2027-01-01T00:05"}, 115},
             {100, {"2028-12-31T23:50", "2029-01-01T00:05"}, 115},
             {100, {"2028-02-28T23:50", "2028-02-29T00:05"}, 115},
             {0, {"2026-01-10T12:00", "2026-07-11T12:00"}, 300},
             // Set back, it neither takes nor gives until it passes the latest time again.
             {100, {"2026-03-10T12:00", "2026-03-10T11:30"}, 100},
             {100, {"2026-03-10T12:00", "2026-03-10T11:30", "2026-03-10T12:10"}, 110},
             {0, {"2026-03-10T12:00", "2026-03-10T07:00", "2026-03-10T12:01"}, 1},
             {0,
              {"2026-03-10T12:00", "2026-03-10T07:00", "2026-03-10T12:00", "2026-03-10T07:00", "2026-03-10T12:02"},
              2},
             {100, {"2027-01-01T00:10", "2026-12-31T23:50"}, 100},
             {100, {"2027-01-01T00:10", "2026-12-31T23:50", "2027-01-01T00:20"}, 110},
             {100, {"2026-07-10T12:00", "2026-01-11T12:00"}, 100},
             {0, {"2026-07-10T12:00", "2026-01-11T12:00", "2026-07-10T12:30"}, 30},
             // Daylight saving moves the local clock, and not the time that passes.
             {100, {"2026-10-25T02:59+02:00", "2026-10-25T02:00+01:00"}, 101},
             {100, {"2026-10-25T02:59+02:00", "2026-10-25T02:00+01:00", "2026-10-25T03:00+01:00"}, 161},
             {100, {"2026-03-29T01:59+01:00", "2026-03-29T03:00+02:00"}, 101},
         }) {
        Session game({}, {.clock = c.clock.front()});
        // Written once the session has started, so that the start cannot change the amount. The
        // loop then repeats the first reading, which is no later than the start and adds nothing.
        prefs::writeInt("petrol", c.fuel);
        for (const char* reading : c.clock) {
            game->setClock(reading);
            game->frames(1);
        }
        EXPECT_EQ(readInt("petrol"), c.fuelAfter) << both(c.clock);
    }
}

TEST(FuelClock, ASaveWithOnlyTheLocalStampCountsFromItAsTheLatestTimeSeen) {
    struct Case {
        int day, hour, minute;
        Readings clock;
        int fuelAfter;
    };
    // Day 69 is 10 March in a common year, and 366 exists only in a leap year, here 2028. The
    // stamp has no year: day 1 at 00:10, read on 31 December, has to mean the coming New Year.
    // Taken as last January it would fill the tank to 300 instead of leaving 100.
    for (const Case& c : {
             Case{69, 12, 0, {"2026-03-10T13:30"}, 190},
             {365, 23, 50, {"2027-01-01T00:05"}, 115},
             {366, 23, 50, {"2029-01-01T00:05"}, 115},
             {69, 12, 0, {"2026-03-10T11:30"}, 100},
             {69, 12, 0, {"2026-03-10T11:30", "2026-03-10T12:10"}, 110},
             {1, 0, 10, {"2026-12-31T23:50"}, 100},
         }) {
        Session game(
            {{"petrol", 100}, {"LastTimeDay", c.day}, {"LastTimeHours", c.hour}, {"LastTimeMinutes", c.minute}},
            {.clock = c.clock.front()});
        for (const char* reading : c.clock) {
            game->setClock(reading);
            game->frames(1);
        }
        EXPECT_EQ(readInt("petrol"), c.fuelAfter)
            << c.day << " " << c.hour << ":" << c.minute << " to " << both(c.clock);
    }
}

TEST(FuelClock, NoSwingOfTheClockBetweenLaunchesPaysMoreThanTheTimeBetween) {
    struct Case {
        int fuel;
        /// A launch at each reading, and the daily reward taken whenever the main screen offers it.
        Readings launches;
        int fuelAfter;
        int dailyRewards;
    };
    // The five launches that alternate between 10 and 11 March fill the tank once and pay one
    // reward, since the second visit to the 11th is no new day. A whole year later the day of the
    // year is the same, yet a reward is due. In the last case 180 minutes and then one more make
    // 281.
    for (const Case& c : {
             Case{100, {"2026-03-10T12:00", "2026-03-11T00:10"}, 300, 1},
             {0, {"2026-03-10T12:00", "2026-03-10T07:00", "2026-03-10T12:01"}, 1, 0},
             {0,
              {"2026-03-10T12:00", "2026-03-11T12:00", "2026-03-10T12:00", "2026-03-11T12:00", "2026-03-10T12:00"},
              300,
              1},
             {300, {"2026-12-31T12:00", "2027-01-01T00:10", "2026-12-31T23:50", "2027-01-01T00:20"}, 300, 1},
             {0, {"2027-01-01T00:10", "2026-12-31T23:50"}, 0, 0},
             {0, {"2026-03-10T12:00", "2027-03-10T12:00"}, 300, 1},
             {100, {"2026-10-24T23:59+02:00", "2026-10-25T02:59+02:00", "2026-10-25T02:00+01:00"}, 281, 1},
         }) {
        Session game({{"bonus1", 0}}, {.clock = c.launches.front()});
        prefs::writeInt("petrol", c.fuel);
        game->frames(1);
        for (const char* reading : c.launches) {
            // The first relaunch is at the time the session already shows, so it brings neither
            // fuel nor a reward. The tap is made at each launch, and bonus1 counts only the claims
            // that were accepted.
            game.relaunch(reading);
            game->tap(DailyTasks::claimZone);
        }
        EXPECT_EQ(readInt("petrol"), c.fuelAfter) << both(c.launches);
        EXPECT_EQ(readInt("bonus1"), c.dailyRewards) << both(c.launches);
    }
}

TEST(DailyReset, ASaveWithOnlyTheDayOfTheYearTakesItForTheLatestDaySeen) {
    struct Case {
        int day;
        const char* clock;
        const char* status;
    };
    // The status goes back to "вход" only on a later day than the saved one. Day 365 followed by 1
    // January is later despite the smaller number, and day 1 seen on 31 December is still to come,
    // so the status stays.
    for (const Case& c : {Case{69, "2026-03-10T12:00", "задание"},
                          {69, "2026-03-11T00:01", "вход"},
                          {69, "2026-03-09T23:59", "задание"},
                          {365, "2027-01-01T00:01", "вход"},
                          {1, "2026-12-31T23:59", "задание"}}) {
        const Session game({{"LastDay", c.day}, {"DailyStatus", "задание"}}, {.clock = c.clock});
        // Read straight after the start, so the reset has to happen while the session loads.
        EXPECT_EQ(DailyTasks::DailyStatus, c.status) << c.day << " on " << c.clock;
    }
}
