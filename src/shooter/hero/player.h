#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/draw/animator.h"
#include "engine/physics/body.h"
#include "engine/sound/sound_source.h"

/// The driver on foot: he walks, heals, takes hits and picks things up.
class Player : public engine::Behaviour {
public:
    static constexpr float radius = 0.13f;

    static inline engine::Vec2& Player_Pos = engine::shared(engine::Vec2{});
    /// A key or the joystick moves him in this frame.
    static inline bool& go = engine::shared(false);
    /// Degrees counter-clockwise from screen up.
    static inline float& Move_Angle = engine::shared(0.f);
    /// The running force: at its base, and in this frame.
    static inline float& speed = engine::shared(2.5f);
    static inline float& curspeed = engine::shared(0.f);

    /// Seconds left of each bonus; only a value above 0 counts.
    static inline float& bonusEnergy = engine::shared(0.f);
    static inline float& bonusAiming = engine::shared(0.f);

    static inline float& HP = engine::shared(100.f);
    static inline float& curHP = engine::shared(0.f);
    /// Hit points still to be regenerated.
    static inline float& healHP = engine::shared(0.f);
    /// Seconds that a bite holds regeneration back, and how many of them are left.
    static inline float& delay = engine::shared(3.f);
    static inline float& delayTimer = engine::shared(0.f);

    struct Setup {
        engine::Ref<engine::Body> Body;
        engine::Template Blood1;
        engine::Template BloodParticle;
        engine::Clip bonus;
        engine::Template pickupGlint;
        engine::Ref<engine::Object> bonusEnergyIndicate;
        engine::Ref<engine::Object> bonusAimingIndicate;
        engine::Ref<engine::Object> Finish_Arrow;
        engine::Ref<engine::Animator> anim;
        /// Hit points a second.
        float regen = 3;
    };

    explicit Player(Setup setup) : setup_(std::move(setup)) {}

    /// Loses the level, if it is being played.
    static void Death();

private:
    void onWake() override;
    void onFrame() override;
    void onStep() override;
    void onLateFrame() override;
    void onTrigger(engine::Object& other) override;
    void onCollision(const engine::Collision& collision) override;

    void runBonuses() const;
    void regenerate() const;
    void readKeys() const;
    void readJoystick();
    void pointAtExit() const;
    void takeBullet(engine::Object& bullet) const;
    void collect(engine::Object& item) const;

    Setup setup_;
    engine::Ref<engine::Object> Move_Arrow;
    engine::Ref<engine::SoundSource> audio;
    /// From the joystick's centre to the thumb, in screen fractions; zero while no thumb is on it.
    engine::Vec2 direction;
};
