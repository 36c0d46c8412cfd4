#pragma once

#include "engine/engine.h"

/// The player's race car: it reads the fingers, drives the body and the camera, and takes the hits.
class Car : public engine::Behaviour {
public:
    /// The share of the boss's hit points already lost.
    static inline float& BossHard = engine::shared(0.f);
    /// The stage's pace: everything on the road scales its motion by it.
    static inline float& LEVELSPEED = engine::shared(1.6f);
    /// Multiplies steering and throttle while nitro burns.
    static inline float& SuperControl = engine::shared(1.f);
    /// The body's sideways speed.
    static inline float& Turn = engine::shared(0.f);
    /// Seconds of rocket fire left.
    static inline float& Rocketsbonus = engine::shared(0.f);
    static inline int& Control = engine::shared(40);
    /// Ramming strength.
    static inline float& Taran = engine::shared(2.f);
    static inline float& HP = engine::shared(0.f);
    static inline float& currentHP = engine::shared(0.f);
    /// Melee damage waiting to be given back, and the share of each blow that joins it.
    static inline float& meleeRegen = engine::shared(0.f);
    static inline float& meleeRegenCoef = engine::shared(0.f);
    /// Factors on the damage taken and dealt through a blade.
    static inline float& absorption = engine::shared(0.f);
    static inline float& destruction = engine::shared(0.f);

    /// How fast the camera advances, in units a second: at pace 1, and at this stage's.
    static constexpr float baseRoadSpeed = 4;
    static float roadSpeed() { return baseRoadSpeed * LEVELSPEED; }

    struct Parts {
        engine::Ref<engine::Body> Player;
        engine::Clip boom, dzink, stolk, finishsound;
        /// A large explosion, a small one, and a spark.
        engine::Template exp, explite, hit;
    };

    explicit Car(Parts given) : parts_(std::move(given)) {}

    /// The most that `currentInerc` builds up to.
    float Inerc = 10;
    /// The throttle's force, and the pull that keeps the car on the screen.
    int Speed = 40;
    /// How far the body leans into a turn.
    int CarTurn = 1;

private:
    void onWake() override;
    void onFrame() override;
    void onStep() override;
    void onTrigger(engine::Object& other) override;
    void onTriggerStay(engine::Object& other) override;
    void onCollision(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;

    void takeStats();
    void readTouch(const engine::Touch& touch);
    void steer(bool left, bool right);
    void settleSteering();
    float leash() const;
    /// Ends the stage once the hit points are gone.
    void Dead();
    void blowUp(const engine::Template& blast) const;
    void scrape(const engine::Collision& collision) const;

    Parts parts_;
    engine::Ref<engine::Object> Cam;
    /// The steering and throttle that the fingers ask for, and the steering that has built up.
    float currentControl = 0;
    float currentSpeed = 0;
    float currentInerc = 0;
};
