#pragma once

#include "engine/core/object.h"

/// A blast. It does all its harm as it starts, weakening towards its edge; the hero is hurt only near its heart.
class Explosion : public engine::Behaviour {
public:
    struct Charge {
        float damage = 0;
        float explosionRange = 0;
        float repulsion = 0;
    };

    explicit Explosion(engine::Object& picture) : explosionSprite(picture) {}

    /// Replaces `source` with a copy of `blast`, unless the charge has no range.
    static void detonate(engine::Object& source, const engine::Template& blast, Charge charge);

private:
    void onStart() override;
    void hitEnemies() const;
    void hitHero() const;

    Charge charge_;
    engine::Ref<engine::Object> explosionSprite;
};
