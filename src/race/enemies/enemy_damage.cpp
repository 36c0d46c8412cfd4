/*
 * Sets an enemy up from its name and stats, then watches its health each frame until it dies. Hits
 * and crashes only lower HP; onFrame polls it and calls Dead, which pays out, ends a boss fight
 * and leaves the wreck. onStart has to come first, since it fills the kind flags, the camera and
 * player references and the bar's scale that the other handlers use.
 */
#include "race/enemies/enemy_damage.h"

#include "profile/cars/cars.h"
#include "race/abilities/sposobnosti.h"
#include "race/car/car.h"
#include "race/enemies/kill_rewards.h"
#include "race/enemies/level_gameplay.h"
#include "race/hud/health_color.h"
#include "race/race_sound.h"

using namespace engine;

void EnemyDamage::onStart() {
    const Object& self = object();
    // Each flag is tested on its own, so one name can set several, and the behaviours add up.
    kind_ = {.ram = self.nameHas("Taran"),
             .overtaker = self.nameHas("Down"),
             .light = self.nameHas("Trash") || self.nameHas("Down"),
             .swerver = self.nameHas("Trash Black") || self.nameHas("TrashCrazy"),
             .police = self.nameHas("TrashCrazy Police"),
             .louse = self.nameHas("Gnida"),
             .boss = self.nameHas("Boss")};
    Cam = requireNamed("Main Camera");
    Player = requireNamed("Car");
    HPMAX = HP;
    // With 10 HP each point is 1.92 units long, so at 5 HP the bar is 9.6 long.
    k = fullBar.x / HPMAX;
    HPcolor();

    if (self.nameHas("Hard"))
        LevelGameplay::hardtimer = static_cast<float>(hardtimer);
    if (kind_.ram)
        spawn(alarm, self.position() - Vec2{3, 0});
    if (kind_.overtaker)
        spawn(alarm, self.position() + Vec2{1, 0});
}

void EnemyDamage::onFrame() {
    // Set again every frame, because torque keeps turning the vehicle.
    BAR->setAngle(-90);
    shok -= time::frame();
    burn();
    if (HP <= 0)
        Dead();
    // Rises from 0 at full health to 0.5 at half and 1 when HP reaches 0.
    if (kind_.boss)
        Car::BossHard = 1 - HP / HPMAX;
}

// The hot rod's second ability sets everything on the road alight.
void EnemyDamage::burn() {
    if (CarSelect::carnumber == carNumber::HotRod && Sposobnosti::sp2 == Sposobnosti::running)
        burntimer -= time::frame();
    if (burntimer >= 0)
        return;
    // Added to what is left, so the overshoot shortens the next wait. At about four burns a
    // second, ordinary enemies lose some 6 HP a second and bosses 18.
    burntimer += random::real(0.2f, 0.3f);
    jolt(0.3f);
    spawn(explite, object().position());
    shok = 1;
    hurt(kind_.boss ? 4.5f : 1.5f);
}

void EnemyDamage::hurt(float damage) {
    HP -= damage;
    HPcolor();
}

void EnemyDamage::jolt(float strength) {
    En->addTorque(random::real(-strength * panik, strength * panik));
}

void EnemyDamage::HPcolor() {
    const Color tint = healthColor(HP / HPMAX);
    sprite->color.r = R = tint.r;
    sprite->color.g = G = tint.g;
    HPbar->setLocalScale({k * HP, fullBar.y});
}

void EnemyDamage::Dead() {
    Object& self = object();
    // Takes HPMAX, since HP is already used up here and the chance of scrap depends on the enemy's
    // full size.
    payForKill(money, HPMAX);
    if (kind_.boss)
        winBossFight(self.nameHas("Tank"));
    countTowardsQuota(money);

    self.destroy();
    spawn(trup, self.position(), self.angle());
    spawn(exp, self.position());
    playAtCamera(boom, *Cam);
}
