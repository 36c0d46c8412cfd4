/*
 * Keeps the register of drawables, decides which of them show and in what order, and builds the
 * transform from world to pixels. Each drawable enlists when constructed, reports changes of life
 * and delists when destroyed. The stage holds plain pointers, so those calls must stay paired.
 * `live_` stays sorted by sequence number, which makes binary search possible and gives `showing`
 * its order among equals.
 */
#include "engine/draw/stage.h"

#include "engine/device/screen.h"

#include <algorithm>
#include <iterator>

namespace engine {

Drawable::Drawable() {
    Stage::get().enlist(*this);
}

Drawable::~Drawable() {
    Stage::get().delist(*this);
}

void Drawable::onLifeChanged() {
    Stage::get().lifeChanged(*this);
}

std::vector<const Drawable*>::iterator Stage::placeAmongLive(const Drawable& drawable) {
    return std::ranges::lower_bound(live_, drawable.sequence_, {},
                                    [](const Drawable* other) { return other->sequence_; });
}

void Stage::enlist(Drawable& drawable) {
    // Numbers only rise, so appending keeps `drawables_` in the order of making.
    drawable.sequence_ = made_++;
    drawables_.push_back(&drawable);
}

void Stage::delist(Drawable& drawable) {
    // The young die first, so the search starts at the end.
    drawables_.erase(std::prev(std::find(drawables_.rbegin(), drawables_.rend(), &drawable).base()));
    // A pointer left in `live_` would be followed by the next `showing`, so it goes here even if
    // no change of life was reported.
    if (const auto place = placeAmongLive(drawable); place != live_.end() && *place == &drawable)
        live_.erase(place);
}

void Stage::lifeChanged(const Drawable& drawable) {
    const auto place = placeAmongLive(drawable);
    // Checking both states makes repeated reports harmless: nothing is listed twice or erased
    // twice.
    const bool listed = place != live_.end() && *place == &drawable;
    if (drawable.live() && !listed)
        live_.insert(place, &drawable);
    else if (!drawable.live() && listed)
        live_.erase(place);
}

std::vector<const Drawable*> Stage::showing() const {
    std::vector<std::pair<int, const Drawable*>> shown;
    shown.reserve(lastShown_.size());
    const Object* only = cover.get();
    for (const Drawable* drawable : live_)
        if (drawable->started() && drawable->color.a > 0 && !drawable->object().unseen() &&
            (!only || drawable->object().parent() == only))
            shown.emplace_back(drawable->object().order(), drawable);
    // The lists are compared before sorting, with each drawable's order included, so a changed
    // order also forces a new sort.
    if (shown == lastShown_)
        return lastOrder_;

    lastShown_ = shown;
    // It has to be stable: drawables of equal order stay in the order they were made, later ones
    // in front.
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
    // Pixels per world unit: a screen 1080 high and a half height of 5 give 108. Without a camera
    // the half height is 1.
    const float zoom = pixels.y / 2 / (camera ? camera->halfHeight : 1);
    Affine view = Affine::from({}, 0, {zoom, -zoom});
    if (camera) {
        const Affine placed = camera->object().drawnTransform();
        view = view * Affine::from({}, -camera->object().angle() - camera->roll, {1, 1});
        // Moves the camera's drawn place to the origin; the half screen added below then puts it
        // in the middle.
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
