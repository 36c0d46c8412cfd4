#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

/// The scene "Shooter" holds every arena, switched off. This switches on the level's own, puts the road, the parked
/// car and the exit where that arena has them, and dresses the road and the ground.
class ShooterLevelGenerator : public engine::Behaviour {
public:
    using Ref = engine::Ref<engine::Object>;

    struct Setup {
        Ref Road, DropBox, Car, CarBonus, Finish;
        Ref ArenaRazudu, ArenaFirefly, ArenaZeziz, ArenaVrell, ArenaZize, ArenaHornet, ArenaStorm;
        Ref ArenaAirdrop1, ArenaAirdrop2, ArenaAirdrop3;
        engine::Ref<engine::Sprite> RoadRend, RoadsideRendL, RoadsideRendR, GroundRend;
        engine::Picture greenroad, americanhighway, dustyroad, autobahn, offroad, snowcovered;
        engine::Picture desert, sunnydesert, grassrocks, snow;
    };

    explicit ShooterLevelGenerator(Setup setup) : setup_(setup) {}

private:
    void onWake() override;
    void layOut() const;
    void dressRoad() const;
    void dressGround() const;

    Setup setup_;
};
