#pragma once

#include "scenes/kit/layout.h"

namespace scenes {

/// A steel plate shuttered and bolted over a grid's place that holds nothing, so that the grid reads as full.
/// It is dimmer than the plates around it, and its `face` carries the shutter, whose rail runs along the bottom.
void addClosedPlate(const Layout& screen, engine::Rect area, engine::Rect face);

} // namespace scenes
