#include "race/car/car.h"
#include "race/enemies/enemy_damage.h"

using namespace engine;

namespace {

/// The heading of a car that drives up the road.
constexpr float upTheRoad = 270;
/// Traffic keeps within this of the centre line, and bosses within the second.
constexpr float trafficBand = 1.1f;
constexpr float bossBand = 0.3f;

/// The way back to within `band` of 0: 1, -1, or 0 when already there.
float wayBack(float offset, float band) {
    return offset > band ? -1.f : offset < -band ? 1.f : 0.f;
}

} // namespace

void EnemyDamage::onStep() {
    En->addRelativeForce({0, speed * Car::LEVELSPEED});
    if ((shok <= 0 && !kind_.ram) || kind_.police)
        straighten();
    hunt();
    if (kind_.boss)
        holdTheLead();
}

void EnemyDamage::steer(float side, float torque, float force) {
    En->addTorque(side * torque * En->mass());
    En->addForce({0, side * force * En->mass()});
}

void EnemyDamage::straighten() {
    En->addTorque(object().angle() > upTheRoad ? -rovn : rovn);
    steer(wayBack(Enemy->y(), trafficBand), 0.2f, 2);
}

void EnemyDamage::hunt() {
    const Vec2 offset = object().position() - Player->position();
    if (kind_.police && offset.x < 0)
        En->addForce({16 * En->mass(), 0});
    if (kind_.swerver && shok <= 0 && std::abs(offset.x) < 1) {
        sign->show();
        steer(offset.y < 0 ? 1 : -1, 0.6f, 7);
    }
    if (kind_.louse)
        steer(wayBack(offset.y, 0.3f), 0.5f * rovn, 1.5f);
}

// A boss is a little slower than the camera, and speeds up whenever it drops below its place.
void EnemyDamage::holdTheLead() {
    const Object& self = object();
    const float lead = self.nameHas("APC") ? 2.5f : self.nameHas("Truck") ? 2.3f : 2.6f;
    if (self.x() < Cam->x() + lead)
        En->addForce({4 * En->mass(), 0});
    steer(wayBack(self.y(), bossBand), 0, 0.1f);
}
