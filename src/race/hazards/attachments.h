#pragma once

// What the player's car hurts others with by touch. The enemies and the car work out the damage.

#include "engine/core/object.h"
#include "engine/core/shared.h"

/// A saw that rides on an anchor of the car. It leaves the car's tree, so that its contacts are not the car's.
class Saw : public engine::Behaviour {
public:
    Saw(engine::Object& anchor, engine::Object& sparkShower) : go(anchor), sparks(sparkShower) {}

private:
    void onStart() override { object().setParent(nullptr); }
    void onFrame() override;
    void onLateFrame() override { object().follow(*go); }
    void onTriggerStay(engine::Object& other) override;

    engine::Ref<engine::Object> go;
    engine::Ref<engine::Object> sparks;
    /// Seconds of sparks left.
    float contact = 0;
};

/// A blade's picture, which keeps to the place and angle of its anchor.
class blade : public engine::Behaviour {
public:
    explicit blade(engine::Object& anchor) : BladePoint(anchor) {}

private:
    void onStart() override { object().setParent(nullptr); }
    void onLateFrame() override { object().follow(*BladePoint).setAngle(BladePoint->angle()); }

    engine::Ref<engine::Object> BladePoint;
};

/// Showers sparks from the side on which the car scrapes along traffic or the road's edge.
class Sparks : public engine::Behaviour {
public:
    Sparks(engine::Object& right, engine::Object& left) : sparkR(right), sparkL(left) {}

    /// "R" or "L" while the car scrapes, else empty.
    static inline std::string& Carside = engine::shared<std::string>();

private:
    void onStep() override { Carside.clear(); }
    void onCollisionStay(const engine::Collision& collision) override;
    void onFrame() override;

    engine::Ref<engine::Object> sparkR;
    engine::Ref<engine::Object> sparkL;
};
