#pragma once

#include "engine/engine.h"

/// The tuning of a freely driven vehicle.
struct DrivingSettings {
    bool OnlyKeyboard_setFalseToTouchControl = false;
    bool moveCamera = false;
    /// Turns on the spot, and has no wheels or tyre effects.
    bool tankControl = false;
    bool dont_show_touch_Buttons = false;
    /// The power curve: the force at a launch, the force for each unit of speed, and the divisor of the drag.
    float power1 = 1;
    float power2 = 0;
    float power3 = 1;
    /// The pedal at full reverse.
    float min_power = -10;
    float maxsteer = 10;
    /// How hard the tail wags on a launch or under braking.
    float destabilization = 0;
};

/// Drives a car or a tank, nose along +x, anywhere at all: by the keys W, A, S and D, or by four touch zones.
/// A car has the children "wheel L" and "wheel R", and particles on "smokeLB", "smokeRB", "sledLB", "sledRB",
/// "sledLF" and "sledRF".
class CarBehavior : public engine::Behaviour, public DrivingSettings {
public:
    static constexpr engine::Rect gasZone{0, 0.4f, 0.2f, 0.3f};
    static constexpr engine::Rect brakeZone{0, 0.7f, 0.2f, 0.3f};
    static constexpr engine::Rect leftZone{0.6f, 0.7f, 0.2f, 0.3f};
    static constexpr engine::Rect rightZone{0.8f, 0.7f, 0.2f, 0.3f};

    explicit CarBehavior(const DrivingSettings& settings) : DrivingSettings(settings) {}

    // Each of these is one frame's worth of its action.

    void Gas();
    /// Full throttle.
    void Maksimalka();
    /// Coasting.
    void Neytralka();
    /// The brake, which becomes reverse once the drive is gone.
    void Tormoz();
    /// Braking on the way forward.
    void Tormozhenie_Nazad();
    /// Braking in reverse.
    void Tormozhenie();
    /// Gathering speed in reverse.
    void Razgon_Nazad();
    /// Full reverse.
    void Maksimalka_Nazad();
    void Left() { steer(1); }
    void Right() { steer(-1); }
    void Straight();

    /// Negative in reverse.
    float speed = 0;
    float speedometer = 0;
    float gas_pedal = 0;
    float cursteer = 0;
    /// How hard the tail is wagging.
    float curdestab = 0;
    /// In reverse.
    bool invesion = false;

private:
    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onGui() override;

    void showWheels();
    void readKeys();
    void readTouches();
    void readTouch(const engine::Touch& touch);
    void steer(float side);
    void calmDown(float perSecond);

    engine::Ref<engine::Body> Car_Body;
    engine::Ref<engine::Object> Camera;
    engine::Ref<engine::Object> wheel_L, wheel_R;
    engine::Ref<engine::Particles> smokeLB, smokeRB, sledLB, sledRB, sledLF, sledRF;
    bool touch_gas = false;
    bool touch_stop = false;
    /// No finger is steering.
    bool touch_str = true;
};
