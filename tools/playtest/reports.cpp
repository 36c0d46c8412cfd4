/*
 * Builds the JSON answers from the runtime and, for the state, from static fields of the game's
 * own classes. Each function reads the values at the moment of the call, and floats go through
 * `tidy` first.
 */
#include "playtest/reports.h"

#include "engine/core/time.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "race/car/car.h"
#include "race/guns/car_shoot.h"
#include "shooter/hero/player.h"
#include "shooter/weapons/player_shooting.h"

using namespace engine;

namespace playtest::report {

namespace {

/// Without this, 0.7 would be printed as 0.699999988079071.
double tidy(float value) {
    // Rounds to five decimals, and stays in double because a float would bring the stray digits
    // back: 0.7f times 1e5 is about 69999.999, which rounds to 70000 and gives 0.7.
    return std::round(static_cast<double>(value) * 1e5) / 1e5;
}

} // namespace

Json state(Driver& driver) {
    const Runtime& game = driver.runtime();
    // Health and ammo stay null in scene number 0, unless it is the race, so a reader must accept
    // null as well as a number.
    Json health;
    Json ammo;
    if (scene::name() == sceneName::Race) {
        health = tidy(Car::currentHP);
        ammo = CarShoot::currentBK;
    } else if (scene::number() != 0) {
        health = tidy(Player::curHP);
        // One total of both counts: 7 and 30 are reported as 37.
        ammo = PlayerShooting::curMagazine + PlayerShooting::curAmmo;
    }
    return {{"scene", scene::name()},
            {"status", LevelInfo::LevelStatus},
            {"screen", MainMenu::MenuScreen},
            {"timeScale", tidy(time::scale())},
            {"frame", game.frameCount()},
            {"objects", game.activeObjects().size()},
            {"health", health},
            {"ammo", ammo},
            {"advert", game.advertShowing()}};
}

Json objects(Driver& driver) {
    // Made an array at once, so that no objects gives [] and not null.
    Json list = Json::array();
    for (const Object* object : driver.runtime().activeObjects())
        list.push_back({{"name", object->name()},
                        {"tag", object->tag()},
                        {"x", tidy(object->x())},
                        {"y", tidy(object->y())},
                        {"angle", tidy(object->angle())}});
    return list;
}

Json texts(Driver& driver) {
    Json list = Json::array();
    for (const Text* text : driver.runtime().textsInView()) {
        // A text without a drawn box is still listed, with its place and size taken from an empty
        // `Rect`.
        const Rect box = text->drawnBox().value_or(Rect{});
        list.push_back(
            {{"text", text->text}, {"x", tidy(box.x)}, {"y", tidy(box.y)}, {"w", tidy(box.w)}, {"h", tidy(box.h)}});
    }
    return list;
}

Json sounds(Driver& driver) {
    return driver.runtime().takeStartedClips();
}

Json saved(Driver& driver) {
    Json values = Json::object();
    // Each value keeps the JSON type of what the variant holds, and the keys keep the order in
    // which they are visited.
    for (const auto& [key, value] : driver.runtime().saved())
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return values;
}

} // namespace playtest::report
