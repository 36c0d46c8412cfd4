#include "engine/draw/stage.h"

#include "engine/device/screen.h"

#include <algorithm>

namespace engine {

Drawable::Drawable() {
    Stage::get().drawables.push_back(this);
}

Drawable::~Drawable() {
    // The young die first, so the search starts at the end.
    std::vector<Drawable*>& all = Stage::get().drawables;
    all.erase(std::prev(std::find(all.rbegin(), all.rend(), this).base()));
}

std::vector<const Drawable*> Stage::showing() const {
    std::vector<std::pair<int, const Drawable*>> shown;
    shown.reserve(lastShown_.size());
    const Object* only = cover.get();
    for (const Drawable* drawable : drawables)
        if (drawable->live() && drawable->started() && drawable->color.a > 0 &&
            (!only || drawable->object().parent() == only))
            shown.emplace_back(drawable->object().order(), drawable);
    if (shown == lastShown_)
        return lastOrder_;

    lastShown_ = shown;
    std::ranges::stable_sort(shown, {}, [](const auto& entry) { return entry.first; });
    lastOrder_.resize(shown.size());
    std::ranges::transform(shown, lastOrder_.begin(), [](const auto& entry) { return entry.second; });
    return lastOrder_;
}

Vec2 screenPixels() {
    return {static_cast<float>(screen::width()), static_cast<float>(screen::height())};
}

Affine worldToPixels() {
    const Camera* camera = Camera::current();
    const Vec2 pixels = screenPixels();
    const float zoom = pixels.y / 2 / (camera ? camera->halfHeight : 1);
    Affine view = Affine::from({}, 0, {zoom, -zoom});
    if (camera) {
        const Affine placed = camera->object().drawnTransform();
        view = view * Affine::from({}, -camera->object().angle() - camera->roll, {1, 1});
        view.origin = -view.vector(placed.origin);
    }
    view.origin += pixels / 2;
    return view;
}

Affine withEvenAxes(Affine transform) {
    const float shorter = std::min(transform.xAxis.length(), transform.yAxis.length());
    transform.xAxis = transform.xAxis.normalized() * shorter;
    transform.yAxis = transform.yAxis.normalized() * shorter;
    return transform;
}

} // namespace engine
