/*
 * Recycles a few objects as endless scenery: each gets a random kind, side, distance and size at
 * the start, and again whenever the camera has left it behind.
 */
#include "race/road/roadside_prop.h"

using namespace engine;

void RoadsideProp::onStart() {
    camera_ = requireNamed("Main Camera");
    reappearAt(object().x());
}

// A prop over 5 units behind the camera moves on by 10 to 12.
void RoadsideProp::onFrame() {
    // The extra way keeps the spacing from ever repeating.
    if (object().x() < camera_->x() - stretch / 2)
        reappearAt(object().x() + stretch + random::real(0, 2));
}

void RoadsideProp::reappearAt(float x) {
    const PropKind& kind = kinds_[random::integer(0, static_cast<int>(kinds_.size()))];
    // Positive y is the left of the road.
    const float side = kind.leftOnly || random::integer(0, 2) == 0 ? 1 : -1;
    object().jumpTo({x, side * random::real(kind.out.low, kind.out.high)});
    object().setLocalScale(random::real(kind.scale.low, kind.scale.high)).setOrder(kind.order);

    Sprite& sprite = object().get<Sprite>();
    sprite.picture = kind.picture;
    sprite.color = kind.tint;
}
