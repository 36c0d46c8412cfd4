/*
 * Draws two pieces of screen dressing: a panel that carries the theme's components, and a title
 * that leaves a gap of 0.06 of its width between the words and the strip on either side.
 */
#include "scenes/garage/themed_panel.h"

#include "garage/scenery/interface_painter.h"
#include "garage/scenery/theme.h"

using namespace engine;

namespace scenes {

void addThemedPanel(const Layout& cell, Rect area) {
    Sprite& panel = cell.plate(area);
    panel.object().add<Theme>();
    panel.object().add<InterfacePainter>(panel);
}

void addScreenTitle(const Layout& cell, Words title, Rect area) {
    cell.hazardStrip(area.part({0, 0.38f, 0.16f, 0.24f}));
    cell.hazardStrip(area.part({0.84f, 0.38f, 0.16f, 0.24f}));
    cell.label(title, area.part({0.22f, 0, 0.56f, 1}), {.size = 32, .color = palette::hazard, .shadow = true});
}

} // namespace scenes
