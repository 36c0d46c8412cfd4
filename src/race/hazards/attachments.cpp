/*
 * Contact callbacks record a touch, and the frame callbacks show or hide the sparks from that
 * record.
 */
#include "race/hazards/attachments.h"

#include "engine/core/time.h"

using namespace engine;

void Saw::onFrame() {
    contact -= time::frame();
    if (contact <= 0)
        sparks->hide();
}

void Saw::onTriggerStay(Object& other) {
    if (!other.hasTag("Enemy"))
        return;
    // Each contact renews this short allowance, so the sparks don't flicker between contact
    // reports.
    contact = 0.1f;
    sparks->show();
}

void Sparks::onCollisionStay(const Collision& collision) {
    const Object& other = collision.other;
    if (!collision.points.empty() && (other.nameHas("Trash") || other.nameHas("Down") || other.nameHas("Road")))
        Carside = collision.points.front().y < object().y() ? "R" : "L";
}

void Sparks::onFrame() {
    sparkR->setActive(Carside == "R");
    sparkL->setActive(Carside == "L");
}
