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
    cell.hazardStrip(area.part({0, 0.38f, 0.18f, 0.24f}));
    cell.hazardStrip(area.part({0.82f, 0.38f, 0.18f, 0.24f}));
    cell.label(title, area.part({0.21f, 0, 0.58f, 1}), {.size = 32, .color = palette::hazard, .shadow = true});
}

} // namespace scenes
