#pragma once

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace engine {

/// Everything that can be drawn, and what it is seen through.
class Stage : public Service<Stage> {
public:
    /// The drawables that show in this frame, back to front.
    std::vector<const Drawable*> showing() const;

    /// In the order they were made.
    const std::vector<Drawable*>& drawables() const { return drawables_; }
    void enlist(Drawable& drawable);
    void delist(Drawable& drawable);
    void lifeChanged(const Drawable& drawable);
    /// The enabled ones; the last is in use.
    std::vector<Ref<Camera>> cameras;
    /// While it exists, nothing but this object's children is drawn.
    Ref<Object> cover;

    std::vector<Picture> preloads;
    /// Changes with every scene load, which is when pictures are loaded and let go.
    int sceneSerial = 0;

private:
    std::vector<Drawable*> drawables_;
    /// A scene holds many more drawables than it shows, most of them on screens that are closed. These are the live
    /// ones, in the order they were made.
    std::vector<const Drawable*> live_;
    std::uint64_t made_ = 0;

    std::vector<const Drawable*>::iterator placeAmongLive(const Drawable& drawable);
    /// Most frames show what the last one did, in the same order, and need not sort it again.
    mutable std::vector<std::pair<int, const Drawable*>> lastShown_;
    mutable std::vector<const Drawable*> lastOrder_;
};

/// From the world to the screen's pixels, y downward, through the camera where it is drawn.
Affine worldToPixels();
Vec2 screenPixels();
/// The same transform with its longer axis shrunk to the length of the shorter.
Affine withEvenAxes(Affine transform);

} // namespace engine
