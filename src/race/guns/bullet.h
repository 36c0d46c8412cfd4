#pragma once

#include "engine/engine.h"

/// A projectile that flies straight: the player's along its own +x, an enemy's along its own -y.
class Bullet : public engine::Behaviour {
public:
    struct Settings {
        /// An enemy's.
        bool en = false;
        /// An enemy's that slows down as the stage's pace rises.
        bool inverse = false;
        /// Takes a quarter turn clockwise before it sets off.
        bool angle90 = false;
        float lifetime = 1;
        /// Units a second, before the stage's pace.
        float speed = 0;
        /// Left where it meets a wall.
        engine::Template DestroyParticle{};
    };

    explicit Bullet(Settings settings) : settings_(std::move(settings)) {}

    /// Its own flight, in units a second.
    engine::Vec2 velocity() const;

private:
    void onStart() override;
    void onFrame() override;
    void onTrigger(engine::Object& other) override;

    Settings settings_;
};
