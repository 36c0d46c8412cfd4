#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

/// An armour plate. Its enemy is shielded for as long as it has this child, which must be named "Block".
class enemyBlock : public engine::Behaviour {
public:
    struct Look {
        engine::Template sparks;
        engine::Ref<engine::Sprite> sost;
        /// Dented, and about to fall off.
        engine::Picture deadarm1, deadarm2;
    };

    enemyBlock(float hitPoints, Look look) : hp(hitPoints), maxHp(hitPoints), look_(std::move(look)) {}

    float hp;

private:
    void onFrame() override;
    void onTrigger(engine::Object& other) override;

    float maxHp;
    Look look_;
};
