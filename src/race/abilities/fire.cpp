/*
 * Gives a new piece one random push along its axis; `Part::Kmz2` raises both bounds by a fifth.
 */
#include "race/abilities/fire.h"

#include "engine/core/random.h"
#include "profile/cars/cars.h"

void fire::onStart() {
    const float pressure = profile::installed(Part::Kmz2) ? 1.2f : 1;
    trash->addRelativeForce(axis * engine::random::real(startForce1 * pressure, startForce2 * pressure));
}
