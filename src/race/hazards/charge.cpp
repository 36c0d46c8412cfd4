/*
 * Plays the sound and spawns the explosion from the hazard's position and negated angle before it
 * destroys the hazard.
 */
#include "race/hazards/charge.h"

#include "engine/core/scene.h"
#include "race/race_sound.h"

using namespace engine;

void Charge::blowUp(Object& hazard) const {
    playAtCamera(boom, requireNamed("Main Camera"));
    spawn(exp, hazard.position(), -hazard.angle());
    hazard.destroy();
}
