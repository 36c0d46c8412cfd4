/*
 * Keeps the enabled cameras in a list on the `Stage`, the last being the current one, and converts
 * between screen fractions and world points.
 */
#include "engine/draw/camera.h"

#include "engine/device/screen.h"
#include "engine/draw/stage.h"

namespace engine {

Camera* Camera::current() {
    const std::vector<Ref<Camera>>& cameras = Stage::get().cameras;
    return cameras.empty() ? nullptr : cameras.back().get();
}

void Camera::onEnable() {
    Stage::get().cameras.emplace_back(*this);
}

void Camera::onDisable() {
    // Takes the camera out wherever it stands in the list; if it was the last, the one enabled
    // before it becomes current again.
    std::erase(Stage::get().cameras, Ref<Camera>(*this));
}

Vec2 Camera::halfSize() const {
    return {halfHeight * screen::aspect(), halfHeight};
}

Vec2 Camera::screenToWorld(Vec2 point) const {
    // Maps 0 to 1 onto -1 to 1 before scaling and turning, so {0.5, 0.5} lands on the object
    // itself. `worldToScreen` undoes these steps in reverse order.
    return object().position() + ((point * 2 - Vec2{1, 1}) * halfSize()).rotated(object().angle() + roll);
}

Vec2 Camera::worldToScreen(Vec2 point) const {
    const Vec2 seen = (point - object().position()).rotated(-object().angle() - roll);
    const Vec2 half = halfSize();
    return {0.5f + seen.x / half.x / 2, 0.5f + seen.y / half.y / 2};
}

} // namespace engine
