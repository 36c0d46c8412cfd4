/*
 * Runs MenuShoot alone, without the rest of the garage, and counts the shots and flames it has
 * created after a known number of frames.
 */
#include "garage/scenery/menu_shoot.h"
#include "profile/cars/car_select.h"
#include "support/session.h"

using namespace engine;

namespace {

/// A gun whose shots stay where they appear, with a frame for each physics step.
Session gunOf(int car) {
    const auto build = [car] {
        CarSelect::carnumber = car;
        Object& gun = create("gun");
        gun.add<MenuShoot>(gun.addChild("muzzle"), Template{"shot", [](Object&) {}}, Template{"flame", [](Object&) {}});
    };
    return Session::of(build, {.fps = 50});
}

} // namespace

TEST(MenuShoot, EachCarFiresItsOwnVolleyAtItsOwnPace) {
    struct Case {
        // The pause is a whole cycle in frames: car 3 fires 5 shots every 22 frames, so 220 frames
        // must add 50.
        int car, volley, pause, flames;
    };
    for (const Case gun :
         {Case{1, 1, 5, 0}, {3, 5, 22, 0}, {5, 4, 20, 0}, {8, 3, 18, 1}, {14, 1, 20, 0}, {6, 0, 5, 0}}) {
        Session game = gunOf(gun.car);
        // Measured as a difference, since shots may already exist when the session is handed over.
        const int shots = game.count("shot");
        const int flames = game.count("flame");
        game->frames(10 * gun.pause);
        EXPECT_EQ(game.count("shot") - shots, 10 * gun.volley) << gun.car;
        EXPECT_EQ(game.count("flame") - flames, 10 * gun.flames) << gun.car;
    }
}

TEST(MenuShoot, TheTwinGunAlternatesItsBarrels) {
    Session game = gunOf(7);
    game->frames(20);
    const auto shots = game.objects("shot");
    // Relies on the shots being listed in the order they were fired: centre, then right, then
    // left.
    EXPECT_EQ(shots.at(0)->position(), Vec2{});
    EXPECT_EQ(shots.at(1)->position(), (Vec2{0.8f, 2.4f}));
    EXPECT_EQ(shots.at(2)->position(), (Vec2{-0.8f, 2.4f}));
}
