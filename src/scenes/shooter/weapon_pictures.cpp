/*
 * Turns a weapon id into the path of its side picture.
 */
#include "scenes/shooter/weapon_pictures.h"

#include <array>

namespace scenes {

engine::Picture weaponPicture(int id) {
    // The position is the id, so a new name goes at the end: 0 gives c1911, 25 gives minigun,
    // while -1 and 26 give none.
    constexpr std::array names{"c1911",  "ak_r",  "mg100",         "brt90",     "sawn_off",       "crossbow", "shotgun",
                               "smg",    "fms3",  "rifle",         "rpg",       "bulldog",        "vs9",      "squall",
                               "ash12",  "cobra", "m96",           "scorpio",   "light_launcher", "magnum",   "bs19",
                               "salvo8", "rp75",  "double_barrel", "anti_tank", "minigun"};
    const bool known = id >= 0 && id < std::ssize(names);
    return std::string("weapons/side/") + (known ? names[id] : "none");
}

} // namespace scenes
