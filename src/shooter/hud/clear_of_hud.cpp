#include "shooter/hud/clear_of_hud.h"

#include "engine/draw/camera.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace engine;

namespace {

/// Past an edge by more than the rounding of the sums below, so that a box stepped off a plate no longer touches it.
constexpr float clearance = 1e-4f;

/// The least move of a span that puts it in [low, high], or centres it there when it is the longer.
float into(float from, float length, float low, float high) {
    if (length > high - low)
        return (low + high - length) / 2 - from;
    return std::clamp(from, low, high - length) - from;
}

Rect moved(Rect box, Vec2 by) {
    return {box.x + by.x, box.y + by.y, box.w, box.h};
}

Vec2 intoRoom(Rect box, Rect room) {
    return {into(box.x, box.w, room.x, room.x + room.w), into(box.y, box.h, room.y, room.y + room.h)};
}

bool fits(Rect box, Rect room) {
    return box.x >= room.x && box.y >= room.y && box.x + box.w <= room.x + room.w && box.y + box.h <= room.y + room.h;
}

bool clearOf(Rect box, std::span<const Rect> plates) {
    return std::ranges::none_of(plates, [box](Rect plate) { return plate.overlaps(box); });
}

/// Where a span of `length` may begin: at `from`, or just before or after any plate along that axis.
std::vector<float> starts(float from, float length, std::span<const Rect> plates, bool across) {
    std::vector<float> found{from};
    for (Rect plate : plates) {
        const float low = across ? plate.x : plate.y, high = low + (across ? plate.w : plate.h);
        found.insert(found.end(), {low - length - clearance, high + clearance});
    }
    return found;
}

} // namespace

Vec2 clearingShift(Rect box, std::span<const Rect> plates, Vec2 margin) {
    const Rect room = wholeScreen.inset(margin.x, margin.y);
    std::vector<Rect> kept;
    for (Rect plate : plates)
        kept.push_back(plate.inset(-margin.x, -margin.y));

    const Rect start = moved(box, intoRoom(box, room));
    if (clearOf(start, kept))
        return {start.x - box.x, start.y - box.y};
    // The free spot nearest to the one on the screen lines up with the edges of plates, on one axis or both.
    std::optional<Vec2> best;
    for (float x : starts(start.x, start.w, kept, true))
        for (float y : starts(start.y, start.h, kept, false)) {
            const Rect tried{x, y, box.w, box.h};
            const Vec2 shift{x - start.x, y - start.y};
            if (fits(tried, room) && clearOf(tried, kept) && (!best || shift.length() < best->length()))
                best = shift;
        }
    const Vec2 settled = best.value_or(Vec2{});
    return {start.x + settled.x - box.x, start.y + settled.y - box.y};
}

void ClearOfHud::onStart() {
    text_ = object().get<Text>();
    home_ = object().localPosition();
}

void ClearOfHud::onLateFrame() {
    object().setLocalPosition(home_);
    const Camera* camera = Camera::current();
    const std::optional<Rect> box = text_->drawnBox();
    if (!camera || !box)
        return;
    // Boxes run down the screen, and the camera's fractions up it.
    const Vec2 shift = clearingShift(*box, plates_, margin_);
    const Vec2 centre{0.5f, 0.5f};
    const Vec2 world = camera->screenToWorld(centre + Vec2{shift.x, -shift.y}) - camera->screenToWorld(centre);
    object().setPosition(object().position() + world);
}
