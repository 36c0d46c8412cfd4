#include "shooter/weapons/case.h"

#include "engine/engine.h"

using namespace engine;

void Case::onStart() {
    object().destroyAfter(flight_.lifetime);
    Body& body = object().get<Body>();
    body.addRelativeForce({flight_.speed, 0});
    body.addTorque(static_cast<float>(random::integer(-10, 10)));
    flight_.flytime += random::real(0, flight_.flytime);
}

void Case::onFrame() {
    flight_.flytime -= time::frame();
    if (flight_.flytime >= 0)
        return;
    // Without a collider nothing can wake it, so there is no more to do.
    object().get<Collider>().setEnabled(false);
    object().get<Body>().sleep();
    setEnabled(false);
}
