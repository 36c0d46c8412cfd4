#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

namespace scenes {

/// Gauges tint themselves pure green, yellow or red. A thin warm coat over one brings all three into the palette.
inline engine::Sprite& washed(engine::Sprite& gauge) {
    constexpr engine::Color wash = engine::Color::hex(0xdca47c, 0.44f);
    engine::Sprite& coat = gauge.object().add<engine::Sprite>(gauge.picture, gauge.size, wash);
    coat.pivot = gauge.pivot;
    coat.keepShape = gauge.keepShape;
    return gauge;
}

} // namespace scenes
