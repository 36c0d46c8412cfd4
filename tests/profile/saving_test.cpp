/*
 * Loads a profile with values at the limits of int and checks that additions and totals stay at
 * the limit, where plain signed arithmetic would overflow, which is undefined in C++.
 */
#include "profile/cars/cars.h"
#include "profile/saving.h"
#include "support/loaded_profile.h"

#include <climits>

using namespace engine;

TEST(Saving, SumsStopAtTheEndsOfTheRange) {
    const LoadedProfile game({{"money", INT_MAX - 1},
                              {"battery", INT_MIN},
                              {"ivexp", INT_MAX},
                              {"hotexp", INT_MAX},
                              {"ivStat1", INT_MAX},
                              {"ivStat2", INT_MAX},
                              {"tankKills", INT_MAX}});
    profile::addMoney(20);
    profile::addBatteries(-1);
    profile::raiseStored("tankKills");
    EXPECT_EQ(prefs::readInt("money"), INT_MAX);
    EXPECT_EQ(prefs::readInt("battery"), INT_MIN);
    EXPECT_EQ(prefs::readInt("tankKills"), INT_MAX);
    // Two values of INT_MAX go into each of these totals, which are added up on loading.
    EXPECT_EQ(MainMenu::SumExp, INT_MAX);
    EXPECT_EQ(MainMenu::curLvlStat, INT_MAX);
}
