#pragma once

#include "engine/engine.h"

#include <optional>

/// The car's main gun, which fires by itself.
class CarShoot : public engine::Behaviour {
public:
    /// The magazine's size, and the cartridges left.
    static inline int& BK = engine::shared(0);
    static inline int& currentBK = engine::shared(0);
    /// The reload at a full magazine and the countdown to the next volley, in ticks.
    static inline float& KD = engine::shared(0.f);
    static inline float& currentKD = engine::shared(0.f);

    struct Parts {
        /// The muzzle, in a holder of scale 0.2 whose +y is the car's nose.
        engine::Ref<engine::Object> spawner;
        /// Beside the muzzle in its holder. It flares along its own +x.
        engine::Ref<engine::Particles> flash;
        /// Shown on the enemy that the auto-aim has chosen.
        engine::Ref<engine::Object> marker;
        /// The strip behind the ammunition bar.
        engine::Ref<engine::Object> statik;
        engine::Template bullet, bullet2, bullet3, bullet4, bulletFire, bulletHeavy, bulletTurrel, rocket;
        /// A light shot, a heavy one, and a launch.
        engine::Clip shoot1, shoot2, zapusk;
    };

    explicit CarShoot(Parts given) : parts_(std::move(given)) {}

    /// The cartridges that a volley takes.
    int zalp = 1;

private:
    /// What a firing pattern costs, and how it sounds.
    struct Volley {
        engine::Clip sound;
        float volume = 1;
        /// Left out, it is `zalp`.
        std::optional<int> cartridges{};
        float reloadFactor = 1;
        float extraTicks = 0;
        /// How far to the left of the camera it is heard.
        float soundShift = 0;
    };

    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    void shoot(bool rockets);

    // The volleys: fire_patterns.cpp
    static bool collectorFiresFans();
    Volley firePattern(bool rockets);
    Volley fireRazudu(bool rockets);
    Volley fireRozedor(bool rockets);
    Volley fireZeziz(bool rockets);
    Volley fireVrell(bool rockets);
    Volley fireZize(bool rockets);
    Volley fireZuvudo(bool rockets);
    Volley fireHotRod(bool rockets);
    Volley fireCollector(bool rockets);
    Volley fireTanker(bool rockets);

    void launch(const engine::Template& projectile, float angle, engine::Vec2 offset = {}) const;
    /// One projectile either side of straight ahead for each angle.
    void launchPairs(const engine::Template& projectile, std::initializer_list<float> angles,
                     engine::Vec2 offset = {}) const;
    /// Five rockets, or five pellets.
    void launchFan(bool rockets) const;
    /// Rockets, or else plain bullets: one, up to `spread` degrees off.
    void launchOne(bool rockets, float spread) const;
    Volley lightShot(bool rockets, float volume = 0.8f) const;
    Volley heavyShot(bool rockets) const;
    Volley switchBarrel(Volley volley, float barrelOffset);
    void aim();

    Parts parts_;
    engine::Ref<engine::Object> Cam;
    engine::Ref<engine::Object> target;
    /// Which of two barrels is next.
    bool zaklinivatel = true;
};
