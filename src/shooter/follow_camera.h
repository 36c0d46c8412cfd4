#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"

/// Eases after the hero, and keeps the view over the ground.
class Camera2DFollowTDS : public engine::Behaviour {
public:
    enum class Mode { Player, Cursor };

    /// Which way it leads: along the hero's right axis, or towards the pointer.
    Mode face = Mode::Player;
    /// How far it leads, in world units.
    float offset = 0;
    /// The share of the remaining way that it covers, a second.
    float smooth = 2.5f;

    // These act on the scene's camera.
    static void FindPlayer() { _inst->FindPlayer_inst(); }
    static void CalculateBounds() { _inst->CalculateBounds_inst(); }
    static void UseCameraBounds(bool value) { _inst->UseCameraBounds_inst(value); }

private:
    static inline engine::Ref<Camera2DFollowTDS>& _inst = engine::shared<engine::Ref<Camera2DFollowTDS>>();

    void onWake() override;
    void onStart() override;
    void onStep() override;

    void FindPlayer_inst();
    void CalculateBounds_inst();
    void UseCameraBounds_inst(bool value) { useBounds = value; }
    engine::Bounds Camera2DBounds() const;
    engine::Vec2 Mouse() const;
    engine::Vec2 MoveInside(engine::Vec2 current, engine::Vec2 pMin, engine::Vec2 pMax) const;
    engine::Vec2 target() const;
    void Follow();

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Sprite> boundsMap;
    engine::Ref<engine::Object> player;
    bool useBounds = true;
    /// Where the camera's centre may be.
    engine::Vec2 min;
    engine::Vec2 max;
};
