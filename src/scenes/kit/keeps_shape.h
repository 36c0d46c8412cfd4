#pragma once

#include "engine/core/object.h"

#include <algorithm>

namespace scenes {

/// Undoes the screen's stretch for its object and all under it, by shrinking the longer side.
class KeepsShape : public engine::Behaviour {
    void onGui() override {
        const engine::Affine parent = object().parent()->transform();
        const engine::Vec2 stretch{parent.xAxis.length(), parent.yAxis.length()};
        if (const float least = std::min(stretch.x, stretch.y); least > 0)
            object().setLocalScale({least / stretch.x, least / stretch.y});
    }
};

} // namespace scenes
