/*
 * Remembers where the object has been and draws that path as a strip of quads which fades with
 * age. Each onLateFrame drops the expired marks and appends the current position, so marks_ runs
 * from oldest to newest, and draw joins every mark to the one after it.
 */
#include "engine/draw/trail.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/canvas.h"

namespace engine {

namespace {
constexpr float shortestPiece = 0.04f;
}

Trail::Trail(float worldWidth, float lifeSeconds, Color tint) : width(worldWidth), seconds(lifeSeconds) {
    color = tint;
}

void Trail::onDisable() {
    marks_.clear();
}

void Trail::onLateFrame() {
    const double now = time::game();
    std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time > seconds; });
    const Vec2 position = object().drawnTransform().origin;
    // An object at rest adds no second mark, so its ribbon runs out as the old marks expire.
    if (marks_.empty() || distance(marks_.back().position, position) > shortestPiece)
        marks_.push_back({position, now});
}

void Trail::draw(Canvas& canvas) const {
    if (!canvas.select(picture, blend) || !(width * widthMultiplier > 0) || marks_.size() < 2)
        return;
    const double now = time::game();
    const auto edges = [&](std::size_t n) {
        // The direction runs between the mark's two neighbours, or along the single piece at
        // either end, so pieces that meet at a bend share their corners.
        const Vec2 way = marks_[std::min(n + 1, marks_.size() - 1)].position - marks_[n == 0 ? 0 : n - 1].position;
        const float share = clamp01(static_cast<float>(now - marks_[n].time) / seconds);
        // At half its life, with width 0.2 and taper 0, a mark has its edges 0.05 to each side and
        // half its alpha.
        const Vec2 side = way.normalized().rotated(90) * (width * widthMultiplier * engine::blend(1, taper, share) / 2);
        const Color faded = color.withAlpha(color.a * (1 - share));
        return std::pair(Corner{canvas.view().point(marks_[n].position + side), {share, 0}, faded},
                         Corner{canvas.view().point(marks_[n].position - side), {share, 1}, faded});
    };
    auto previous = edges(0);
    for (std::size_t n = 1; n < marks_.size(); ++n) {
        const auto next = edges(n);
        canvas.quad({previous.first, next.first, next.second, previous.second});
        previous = next;
    }
}

} // namespace engine
