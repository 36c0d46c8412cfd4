#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

/// Shows a lock while the car, level set or level in view is locked, and flashes red when the player tries it anyway.
class lockAlert : public engine::Behaviour {
public:
    /// Between flashes `alert` is white, or else dark.
    lockAlert(engine::Object& lock, engine::Sprite& alert, bool restsWhite)
        : Lock(lock), Alert(alert), white(restsWhite) {}

private:
    void onFrame() override;

    engine::Ref<engine::Object> Lock;
    engine::Ref<engine::Sprite> Alert;
    bool white;
};
