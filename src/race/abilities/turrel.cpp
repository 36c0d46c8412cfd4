/*
 * Aims a turret at the nearest target and fires while one is in reach. Every frame picks the
 * target afresh, turns towards it and shoots once both the delay between shots and the burst pause
 * are over. The turret never ends itself: its shots lower `Sposobnosti::timeactive1`, and
 * `Sposobnosti::onStep` closes the ability when that runs out. The pause is shared in the same
 * way, set here in frames and counted down there in physics steps.
 */
#include "race/abilities/turrel.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "profile/cars/cars.h"
#include "race/abilities/sposobnosti.h"
#include "race/race_sound.h"

using namespace engine;
using profile::installed;

namespace {

constexpr float flameReach = 3;
constexpr float selfDefenceReach = 2.3f;
/// The shots in a burst of Vrell's plain turret, and the steps of its pause.
constexpr int burst = 15;

bool throwsFlames() {
    return CarSelect::carnumber == carNumber::Tanker;
}

bool huntsBarrels() {
    return CarSelect::carnumber == carNumber::Collector || installed(Part::VrelMaxLenta);
}

bool firesInBursts() {
    return CarSelect::carnumber == carNumber::Vrell && !installed(Part::VrelMiniLenta) &&
           !installed(Part::VrelMaxLenta) && !installed(Part::VrelMinigun);
}

float secondsBetweenShots() {
    if (installed(Part::VrelMiniLenta) || throwsFlames())
        return 0.05f;
    if (installed(Part::VrelMinigun))
        return 0.06f;
    return huntsBarrels() ? 0.5f : 0.07f;
}

} // namespace

void Turrel::onStart() {
    Cam = requireNamed("Main Camera");
    if (throwsFlames())
        distance = flameReach * (installed(Part::Kmz2) ? 1.2f : 1);
}

void Turrel::onFrame() {
    kd -= time::frame();
    findTarget();
    // Written before the early return, so that it also turns false when the target is gone.
    HasTarget = static_cast<bool>(target);
    if (!target)
        return;
    // A target at the turret's own position gives no direction, and the old angle is kept.
    if (const Vec2 way = target->position() - object().position(); !way.isZero())
        object().setAngle(way.angle() + random::real(-accuracy, accuracy));
    if (kd <= 0 && Sposobnosti::otsechkatime <= 0)
        shoot();
}

void Turrel::findTarget() {
    std::vector<Object*> candidates = findAllTagged(huntsBarrels() ? "Barrel" : "Enemy");
    // Judged before distances are measured, so a barrel out of reach still keeps the turret from
    // turning on enemies.
    ColTarg = candidates.empty() && installed(Part::ColTargeting);
    if (ColTarg)
        candidates = findAllTagged("Enemy");

    const float maxdist = ColTarg ? selfDefenceReach : distance;
    // Starting at the reach lets one comparison do both jobs: it rejects what is too far and keeps
    // the nearest. Of two equally near candidates the first stays.
    float mindist = maxdist;
    target = nullptr;
    for (Object* candidate : candidates) {
        if (const float away = engine::distance(candidate->position(), object().position()); away < mindist) {
            target = candidate;
            mindist = away;
        }
    }
}

const Template& Turrel::round() const {
    // Must come first, because the collector counts as a barrel hunter even while it shoots at
    // enemies.
    if (ColTarg)
        return ammo.heavybullet;
    if (huntsBarrels())
        return ammo.bulletGold;
    return throwsFlames() ? ammo.fire : ammo.bullet;
}

void Turrel::shoot() {
    const auto fireFrom = [this](float dy) { spawn(round(), object().position() + Vec2{0, dy}, object().angle()); };
    // The twin barrels take plain rounds only; a gold one goes singly, though the mini belt still feeds two.
    if (installed(Part::VrelMiniLenta) && !huntsBarrels()) {
        fireFrom(0.12f);
        fireFrom(-0.12f);
    } else {
        fireFrom(0);
    }
    // With the mini belt's 60, this allows 30 volleys.
    Sposobnosti::timeactive1 -= installed(Part::VrelMiniLenta) ? 2 : 1;
    kd = secondsBetweenShots();
    playAtCamera(huntsBarrels() ? ammo.shoot2 : ammo.shoot1, *Cam);

    // The count falls with every shot of any turret, but only Vrell's plain one refills it and
    // pauses. From the initial 10, its 100 shots go as one burst of 10 and six of 15.
    if (--Sposobnosti::otsechka <= 0 && firesInBursts())
        Sposobnosti::otsechka = Sposobnosti::otsechkatime = burst;
}
