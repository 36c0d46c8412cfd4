#pragma once

#include "engine/physics/body.h"

/// A thrown piece: one push along its own y axis at its birth, of a strength drawn between two bounds.
class fire : public engine::Behaviour {
public:
    fire(engine::Body& body, float weakest, float strongest) : fire(body, weakest, strongest, {0, 1}) {}

protected:
    fire(engine::Body& body, float weakest, float strongest, engine::Vec2 along)
        : trash(body), startForce1(weakest), startForce2(strongest), axis(along) {}

private:
    void onStart() override;

    engine::Ref<engine::Body> trash;
    float startForce1;
    float startForce2;
    engine::Vec2 axis;
};

/// The same, pushed along its own x axis.
class fireX : public fire {
public:
    fireX(engine::Body& body, float weakest, float strongest) : fire(body, weakest, strongest, {1, 0}) {}
};
