/*
 * Turns the name of whatever touches a barrel into damage, and blows the barrel up when its hit
 * points run out. onTrigger asks hitBy first, and an empty answer leaves both the barrel and the
 * other object alone. A barrel that is not statick also gets a push and a spin at the start.
 */
#include "race/hazards/barrel.h"

#include "engine/core/random.h"
#include "profile/cars/cars.h"

using namespace engine;

namespace {

struct Hit {
    float damage;
    bool fliesOn = false;
};

std::optional<Hit> hitBy(const Object& shot) {
    // The first matching word decides, so the order of these tests matters. A "Gold" bullet takes
    // 4, or 5 with the Kmz3 part.
    if (shot.nameHas("Bullet")) {
        const float damage = shot.nameHas("Gold") || shot.nameHas("Heavy") ? 4 : 1;
        return Hit{profile::installed(Part::Kmz3) ? damage + 1 : damage};
    }
    if (shot.nameHas("Rocket") || shot.nameHas("AntiBarrel"))
        return Hit{5};
    if (shot.nameHas("Shell"))
        return Hit{.damage = 4, .fliesOn = true};
    if (shot.nameHas("Fire"))
        return Hit{shot.nameHas("Dragon") ? 3.7f : 0.7f};
    return std::nullopt;
}

} // namespace

void Barrel::onStart() {
    if (statick)
        return;
    trash->addTorque(static_cast<float>(random::integer(-3, 3)));
    trash->addForce({100, 0});
}

void Barrel::onTrigger(Object& other) {
    const std::optional<Hit> hit = hitBy(other);
    if (!hit)
        return;
    // A shell is not used up, so it can go on to hit something else.
    if (!hit->fliesOn)
        other.destroy();
    Hp -= hit->damage;
    if (Hp <= 0)
        charge.blowUp(object());
}
