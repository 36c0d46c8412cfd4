#include "support/session.h"

using namespace engine;
using prefs::readInt;

TEST(FuelClock, AUnitComesBackEachMinuteAcrossMidnightAndNewYear) {
    struct Case {
        const char* from;
        const char* to;
        int fuel;
    };
    Session game;
    for (const Case c : {
             Case{"2026-03-10T12:00", "2026-03-10T13:30", 190},
             {"2026-03-10T12:00", "2026-03-10T16:10", 300},
             {"2026-03-10T23:50", "2026-03-11T00:05", 115},
             {"2026-12-31T23:50", "2027-01-01T00:05", 115},
             {"2028-12-31T23:50", "2029-01-01T00:05", 115},
             {"2026-03-10T12:00", "2026-03-10T11:30", 70},
             {"2026-07-10T12:00", "2026-01-11T12:00", 0},
         }) {
        game->setClock(c.from);
        game->frames(1);
        prefs::writeInt("petrol", 100);
        game->setClock(c.to);
        game->frames(1);
        EXPECT_EQ(readInt("petrol"), c.fuel) << c.from << " to " << c.to;
    }
}
