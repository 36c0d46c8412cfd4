/*
 * Turns keys or touches into a pedal value and a steering lock, then applies both to the body as
 * force and torque. The frame methods change gas_pedal, cursteer and curdestab, which carry over
 * from frame to frame; onStep spends them and measures speed, which the next frame's throttle,
 * tyre marks and camera read. The direction flag is settled at the end of each frame, so the pedal
 * methods work with the direction the last frame ended in.
 */
#include "race/car/car_behavior.h"

#include <algorithm>

using namespace engine;

namespace {

// Throws with both names, so a model that lacks a part fails at the start and not while driving.
Object& requireChild(const Object& parent, const std::string& name) {
    Object* child = parent.findChild(name);
    if (!child)
        throw Error("\"" + parent.name() + "\" has no child named \"" + name + "\"");
    return *child;
}

void setPlaying(std::initializer_list<Ref<Particles>> effects, bool playing) {
    for (const Ref<Particles>& effect : effects)
        playing ? effect->play() : effect->pause();
}

} // namespace

void CarBehavior::onStart() {
    invesion = false;
    Camera = findTagged("MainCamera");
    Car_Body = object().get<Body>();
    // A tank leaves here with its wheel and particle references unset, which is why showWheels and
    // the effects in steer are kept from it.
    if (tankControl)
        return;
    const auto effect = [this](const char* name) { return Ref(requireChild(object(), name).get<Particles>()); };
    wheel_L = requireChild(object(), "wheel L");
    wheel_R = requireChild(object(), "wheel R");
    smokeLB = effect("smokeLB");
    smokeRB = effect("smokeRB");
    sledLB = effect("sledLB");
    sledRB = effect("sledRB");
    sledLF = effect("sledLF");
    sledRF = effect("sledRF");
}

void CarBehavior::onFrame() {
    if (!tankControl)
        showWheels();
    if (moveCamera)
        Camera->follow(object()).setZ(-0.15f * std::abs(speed) - 8);
    if (OnlyKeyboard_setFalseToTouchControl)
        readKeys();
    else
        readTouches();
    invesion = gas_pedal < 0;
}

void CarBehavior::showWheels() {
    // Full lock turns the wheels 25 degrees from their rest at -90: a cursteer of 10 with maxsteer
    // 10 gives -65. maxsteer must not be zero.
    for (const Ref<Object>& wheel : {wheel_L, wheel_R})
        wheel->setLocalAngle(cursteer / maxsteer * 25 - 90);
    setPlaying({sledLB, sledRB, smokeLB, smokeRB}, curdestab > 0);
    // The front marks go off here every frame, and steer turns them on again at full lock, so this
    // has to run before the input is read.
    setPlaying({sledLF, sledRF}, false);
}

void CarBehavior::readKeys() {
    if (input::held(Key::W))
        Gas();
    else if (!input::held(Key::S))
        Neytralka();
    if (input::held(Key::S))
        Tormoz();

    if (input::held(Key::D))
        Right();
    else if (input::held(Key::A))
        Left();
    else
        Straight();
}

void CarBehavior::readTouches() {
    for (const Touch& touch : input::touches())
        readTouch(touch);
    // The flags outlive the frame, so with no finger left they are cleared here; otherwise the
    // last pedal would stay down.
    if (input::touches().empty()) {
        touch_gas = touch_stop = false;
        touch_str = true;
    }

    if (touch_gas)
        Gas();
    else if (touch_stop)
        Tormoz();
    else
        Neytralka();
    if (touch_str)
        Straight();
}

void CarBehavior::readTouch(const Touch& touch) {
    // The zones count y from the opposite edge to the touch: a touch at y 0.2 becomes 0.8, which
    // lies in brakeZone.
    const Vec2 point{touch.position.x, 1 - touch.position.y};
    if (gasZone.contains(point) || brakeZone.contains(point)) {
        touch_gas = gasZone.contains(point);
        touch_stop = !touch_gas;
    }
    if (leftZone.contains(point) || rightZone.contains(point)) {
        leftZone.contains(point) ? Left() : Right();
        touch_str = touch.ended();
    } else if (touch.ended()) {
        touch_gas = touch_stop = false;
    }
}

void CarBehavior::Gas() {
    // In reverse the throttle first works as a brake, until the pedal is back at zero and onFrame
    // clears the flag.
    invesion ? Tormozhenie() : Maksimalka();
}

void CarBehavior::Maksimalka() {
    // The pedal is set outright, not built up. With power1 1, power2 0 and power3 1 it is 10 at
    // rest and 10 - 3.2 = 6.8 at speed 20.
    gas_pedal = 10 * power1 + 5 * speed * power2 - 0.008f * speed * speed / power3;
    if (speed > 2)
        calmDown(2 * destabilization);
    else
        curdestab = 0;
    // A strong engine spins the wheels until the car has caught up with it.
    if (power1 > 1 && power1 > speed)
        curdestab = destabilization;
}

// The pedal drifts to zero, faster from reverse than from drive. Within 3 of zero it snaps there,
// so it does not swing around it.
void CarBehavior::Neytralka() {
    if (gas_pedal > 3)
        gas_pedal -= 10 * time::frame();
    else if (gas_pedal < -3)
        gas_pedal += 30 * time::frame();
    else
        gas_pedal = 0;
    calmDown(destabilization);
}

// From a pedal of 10 the brake takes about 0.08 seconds to reach zero; reverse then builds at 30 a
// second and is held at min_power.
void CarBehavior::Tormoz() {
    if (gas_pedal > 0) {
        Tormozhenie_Nazad();
        return;
    }
    Razgon_Nazad();
    if (gas_pedal <= min_power)
        Maksimalka_Nazad();
}

void CarBehavior::Tormozhenie_Nazad() {
    gas_pedal -= 120 * time::frame();
    if (speed > 3)
        curdestab = std::min(curdestab + 0.6f * destabilization * time::frame(), destabilization);
}

void CarBehavior::Tormozhenie() {
    gas_pedal += 100 * time::frame();
}

void CarBehavior::Razgon_Nazad() {
    gas_pedal -= 30 * time::frame();
    curdestab = 0;
}

void CarBehavior::Maksimalka_Nazad() {
    gas_pedal = min_power;
    curdestab = 0;
}

void CarBehavior::calmDown(float perSecond) {
    curdestab = curdestab > 0 ? curdestab - perSecond * time::frame() : 0;
}

// Multiplying by side makes the lock positive towards the side asked for, so one set of sums
// serves both; the second multiplication restores the sign. With maxsteer 10, centre to full lock
// takes half a second.
void CarBehavior::steer(float side) {
    float lock = cursteer * side;
    // Coming back from the other side is quicker than turning in.
    if (lock < -1)
        lock += 50 * time::frame();
    lock = std::min(lock + 20 * time::frame(), maxsteer);
    cursteer = lock * side;

    if (lock < maxsteer || tankControl)
        return;
    setPlaying({sledLF, sledRF}, speed > 4);
    if (speed > 4)
        setPlaying({sledLB, sledRB}, true);
}

void CarBehavior::Straight() {
    if (std::abs(cursteer) > 1)
        cursteer -= std::copysign(40 * time::frame(), cursteer);
    else
        cursteer = 0;
}

void CarBehavior::onStep() {
    const float direction = invesion ? -1 : 1;
    const float mass = Car_Body->mass();
    // A length has no sign, so the direction flag supplies it.
    speed = direction * Car_Body->velocity().length();
    if (tankControl) {
        Car_Body->addTorque(direction * 20 * cursteer * mass);
    } else {
        // No torque at rest, and a negative one in reverse, which swings the nose the other way.
        // The factor is about 9.1 at speed 10, peaks near 15.8 at speed 32 and is back to 9.1 at
        // 100.
        Car_Body->addTorque(cursteer * mass * speed / (0.001f * speed * speed + 1));
        if (!invesion)
            Car_Body->addTorque(speed * mass * random::real(-curdestab, curdestab));
    }
    speedometer = static_cast<float>(roundToInt(5 * speed));
    Car_Body->addRelativeForce({gas_pedal * mass, 0});
}

void CarBehavior::onGui() {
    if (dont_show_touch_Buttons || OnlyKeyboard_setFalseToTouchControl)
        return;
    gui::frame(brakeZone, "Down");
    gui::frame(gasZone, "UP");
    gui::frame(leftZone, "<");
    gui::frame(rightZone, ">");
}
