#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"

/// Turns the object that carries the weapon, whose up axis is the line of fire: by itself towards the best target on
/// a touch screen, or after the pointer with a mouse.
class PlayerAIM : public engine::Behaviour {
public:
    static inline bool& HasTarget = engine::shared(false);
    /// The laser sight's scale for each world unit of its length.
    static constexpr float laserScalePerUnit = 35.5f;

    struct Setup {
        /// The hero's visible body, which turns after the aim.
        engine::Ref<engine::Object> Skin;
        engine::Ref<engine::Object> Marker;
        engine::Ref<engine::Object> Laser;
        /// A point ahead of `Laser`.
        engine::Ref<engine::Object> LaserDirection;
        /// The laser's dot.
        engine::Ref<engine::Object> Point;
    };

    explicit PlayerAIM(Setup setup) : setup_(setup) {}

    /// The reach of the automatic aim. The main gun sets it for the whole scene.
    float maxdist = 3;
    engine::Ref<engine::Object> nearest;

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    void aimAtPointer();
    void drawLaser();

    Setup setup_;
};
