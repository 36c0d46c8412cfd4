#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/physics/body.h"
#include "engine/sound/sound_source.h"

#include <optional>

/// A zombie or a rifleman. It runs at the hero while it sees him, then to where it last saw him,
/// and one that has not seen him tags along with a neighbour that does. It faces along its +x.
class Enemy : public engine::Behaviour {
public:
    struct Stats {
        float HP;
        /// The walking force at full health.
        float Speed;
        /// Money for the kill.
        int reward;
    };

    struct Rifle {
        engine::Template bullet;
        engine::Ref<engine::Object> ShootPoint;
        engine::Clip shoot;
        int Magazine = 0;
        /// Seconds between shots, and for a reload.
        float RateOfFire = 0.5f;
        float Reload = 1;
        /// Backs away while reloading.
        bool retreat = false;
    };

    struct Parts {
        engine::Ref<engine::Body> Body;
        engine::Ref<engine::Object> BleedMarker;
        engine::Ref<engine::Sprite> HPMarker;
        /// The stains of a light and of a heavy hit, the spray of any, and the remains.
        engine::Template Blood1, Blood2, BloodParticle, BloodDead;
        engine::Template BonusMoney, BonusHP, BonusAmmo;
    };

    Enemy(Stats stats, Parts parts, std::optional<Rifle> rifle = {});

    static constexpr float maxBleeding = 10;
    /// It pushes with this many times its `Speed` while it sees the hero, and while it follows anybody. They add up.
    static constexpr float sightEffort = 1;
    static constexpr float followEffort = 0.7f;

    const float HP;
    const float Speed;
    const int reward;
    const bool rifleman;
    const engine::Ref<engine::Body> Body;

    /// Whoever lowers it calls `HPcolor`. The enemy dies in its next frame once it is 0 or less.
    float curHP;
    /// Hit points lost per second, while it is above half of `maxBleeding`.
    float Bleeding = 0;

    /// Going for the hero, or for where he was last seen.
    bool follow = false;
    /// Going along with a neighbour that sees him.
    bool follow2 = false;
    int seePlayer = 0;
    engine::Vec2 TargetLastPos;

    /// Tints the health marker: clear when unhurt, then green, yellow and red.
    void HPcolor();
    /// The nearest neighbour in whose direction the first one in view sees the hero; null when there is none.
    engine::Object* findHerdLeader() const;

private:
    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onTrigger(engine::Object& other) override;
    void onCollisionStay(const engine::Collision& collision) override;

    void tendRifle();
    void bleed();
    void look();
    void fire();
    void joinHerd();
    bool face(engine::Vec2 point);
    void Death();
    void Loot();

    Parts parts_;
    Rifle rifle_;
    engine::Ref<engine::SoundSource> audio;
    /// The last sight ray reached the hero.
    bool hit = false;
    float follow2Timer = 0;
    float curRateOfFire = 0;
    float curReload = 0;
    int curMagazine;
};
