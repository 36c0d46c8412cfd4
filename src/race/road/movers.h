#pragma once

// Small behaviours that place things against the road's motion.

#include "engine/engine.h"

/// Puts a texture on its object's sprite.
class RoadSet : public engine::Behaviour {
public:
    explicit RoadSet(engine::Picture texture) : RoadTexture(texture) {}

private:
    void onStart() override;

    engine::Picture RoadTexture;
};

/// A piece of road that slides back along the centre line, and is gone 16 units later.
class RoadDestroy : public engine::Behaviour {
    void onStart() override;
    void onFrame() override;
};

/// Joins the camera and backs away from it at the road's speed, which leaves the object standing on the road.
class Parent : public engine::Behaviour {
public:
    /// With `waitsForStart` it rides along until the start screen is left.
    explicit Parent(bool waitsForStart = false) : finish(waitsForStart) {}

    /// Ride with the camera.
    bool stop = false;

private:
    void onStart() override;
    void onFrame() override;

    bool finish;
};

/// A steady drift within the parent, in units a second at pace 1.
class move : public engine::Behaviour {
public:
    move(float driftX, float driftY) : x(driftX), y(driftY) {}

    /// At the stage's pace.
    engine::Vec2 velocity() const;

private:
    void onFrame() override;

    float x;
    float y;
};

/// Turns its object to an angle on waking.
class povorot : public engine::Behaviour {
public:
    explicit povorot(float degrees) : z(degrees) {}

private:
    void onWake() override;

    float z;
};

/// Takes a car from the spawn line to behind the camera, and shoves it up the road.
class setpos : public engine::Behaviour {
public:
    explicit setpos(engine::Body& body) : trash(body) {}

private:
    void onWake() override;

    engine::Ref<engine::Body> trash;
};

/// Keeps its object unturned, whatever the parent does.
class StabAngle : public engine::Behaviour {
    void onLateFrame() override;
};

/// Pins its object near the top of the view of the object named "Camera".
class y_creplenie : public engine::Behaviour {
public:
    static constexpr float height = 2.52f;

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Object> Cam;
};
