/*
 * Switches every model on or off by comparing it with the one listed for the weapon id in hand;
 * several ids may share a model.
 */
#include "shooter/weapons/gun_select.h"

#include "shooter/weapons/player_shooting.h"

namespace {

using enum GunSelect::Model;

/// By weapon id.
constexpr std::array modelOf{Pistol,       AK,     MG,       Snipe, Obrez,  Crossbow, Shotgun,  Uzi,    Famas,
                             Rifle,        RPG,    Launcher, VSS,   SQUALL, ASH12,    Launcher, Mauser, Scorpion,
                             MiniLauncher, Magnum, Bison,    Saiga, RPK,    Ruzhyo,   Snipe,    MG};

} // namespace

void GunSelect::Gun() {
    const int id = PlayerShooting::slot(PlayerShooting::CURGUN).weapon;
    const bool armed = id != weapons::none && weapons::find(PlayerShooting::CURGUN, id);
    // `armed` is tested first, so `modelOf` isn't indexed with `none` or an id that the slot
    // lacks.
    for (int model = 0; model < modelCount; ++model)
        models_[model]->setActive(armed && modelOf[id] == model);
}
