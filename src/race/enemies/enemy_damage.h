#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/draw/sprite.h"
#include "engine/physics/body.h"
#include "engine/sound/clip.h"

/// The numbers that make one kind of enemy.
struct EnemyStats {
    /// Whoever lowers this calls `EnemyDamage::HPcolor` afterwards.
    float HP = 10;
    /// The drive along its own y axis. It keeps the camera's pace at 4 x mass x drag.
    float speed = 0;
    /// How far a hit throws it off course, and how hard it straightens out again.
    float panik = 0;
    float rovn = 0;
    /// A kill pays this much experience, and one more in money.
    int money = 0;
    /// Seconds for which a "Hard" enemy has the road to itself.
    int hardtimer = 0;
    /// What a swerver or a boss does to the player's car by touch.
    float taran = 0;
    /// Dies of its first crash.
    bool oneshoot = false;
};

/// What an enemy is built from, and what it leaves behind.
struct EnemyParts {
    engine::Ref<engine::Body> En{};
    /// The point that is steered back from the verges.
    engine::Ref<engine::Object> Enemy{};
    engine::Template exp{}, explite{}, trup{}, sparks{}, sparks_Gold{}, alarm{};
    /// The health bar: its holder, the bar, and the bar's picture.
    engine::Ref<engine::Object> BAR{}, HPbar{};
    engine::Ref<engine::Sprite> sprite{};
    engine::Clip boom{}, dzink1{}, dzink2{};
    /// Lights up when a swerver turns on the player.
    engine::Ref<engine::Object> sign{};
};

/// An enemy vehicle or a boss. Words in its own name decide how it drives, and words in the name of what hits it
/// decide what it loses.
class EnemyDamage : public engine::Behaviour, public EnemyStats, public EnemyParts {
public:
    EnemyDamage(const EnemyStats& stats, EnemyParts parts) : EnemyStats(stats), EnemyParts(std::move(parts)) {}

    /// A full health bar, in its holder's units.
    static constexpr engine::Vec2 fullBar{19.2f, 4};

    /// The tint of the bar that was redrawn last.
    static inline float& R = engine::shared(0.f);
    static inline float& G = engine::shared(1.f);

    float HPMAX = HP;
    /// Seconds of stun left. A stunned enemy neither straightens out nor swerves.
    float shok = 0;

    /// Redraws the health bar.
    void HPcolor();
    /// Pays for the kill, and leaves a wreck.
    void Dead();

private:
    /// The words of its own name.
    struct Kind {
        bool ram, overtaker, light, swerver, police, louse, boss;
    };

    void onStart() override;
    void onFrame() override;
    void burn();
    void hurt(float damage);
    /// A spin either way, of up to `strength` times its `panik`.
    void jolt(float strength);

    // Driving: enemy_driving.cpp

    void onStep() override;
    /// A turn and a push, both per unit of mass, to the left (+y) for `side` 1 and to the right for -1.
    void steer(float side, float torque, float force);
    void straighten();
    void hunt();
    void holdTheLead();

    // Shots: enemy_hits.cpp

    void onTrigger(engine::Object& other) override;
    void onTriggerStay(engine::Object& other) override;
    bool shielded() const;
    void takeBullet(engine::Object& bullet);
    void takeBulletOnPlate(engine::Object& bullet);
    void takeRocket(engine::Object& rocket);
    void takeShell(engine::Object& shell);
    void takeFlame(engine::Object& flame);
    void ring();

    // Crashes: enemy_crashes.cpp

    void onCollision(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void crashIntoPlayer(const engine::Collision& collision);
    /// Gives the damage done to the car: `share` of `taran`, less what the car soaks up.
    float hurtPlayer(const engine::Collision& collision, float share) const;

    Kind kind_{};
    engine::Ref<engine::Object> Player, Cam;
    /// The bar's length per hit point.
    float k = 0;
    float burntimer = 0;
};
