/*
 * Compares a box around the object with the camera's view and sets the object's unseen flag, which
 * `Stage::showing` reads to leave drawables out.
 */
#include "engine/draw/in_view.h"

#include "engine/core/object.h"
#include "engine/draw/camera.h"

#include <cmath>

namespace engine {

void InView::onLateFrame() {
    const Camera* camera = Camera::current();
    if (!camera) {
        object().setUnseen(false);
        return;
    }
    // A turned view or area is taken at its widest.
    const auto reach = [](Vec2 half, float degrees) {
        // At 0 or 180 degrees the half size is exact; any other angle takes the half diagonal both
        // ways, so {3, 4} becomes {5, 5}.
        return std::fmod(degrees, 180.f) == 0 ? half : Vec2{half.length(), half.length()};
    };
    const Vec2 scale = object().worldScale();
    const Vec2 area = reach(Vec2{halfSize_.x * std::abs(scale.x), halfSize_.y * std::abs(scale.y)}, object().angle());
    const Vec2 view = reach(camera->halfSize(), camera->object().angle() + camera->roll);
    const Vec2 apart = object().position() - camera->object().drawnTransform().origin;
    object().setUnseen(std::abs(apart.x) > area.x + view.x || std::abs(apart.y) > area.y + view.y);
}

} // namespace engine
