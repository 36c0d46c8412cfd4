#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "garage/control/garage_screen.h"
#include "garage/zones.h"
#include "profile/cars/car_table.h"

namespace tuning {

constexpr int columns = 4;

constexpr engine::Rect cellZone(int slot) {
    return garage_zones::gridTile({0.05f, 0.47f, 0.225f, 0.1f}, columns, slot);
}

/// Leads on to the stat points.
constexpr engine::Rect upgradeZone{0.5f, 0.1f, 0.25f, 0.1f};

/// Where the selection frame stands in its holder, whose x runs up the screen and whose y runs to the left.
constexpr engine::Vec2 framePlace(int slot) {
    constexpr std::array rows{10.68f, 9.967f, 9.255f};
    return {rows[slot / columns], -3.13f - 0.86f * static_cast<float>(slot % columns)};
}
/// The screen's width and height in that holder's units.
constexpr engine::Vec2 frameScreenSize{3.82f, 7.13f};

/// What `MainMenu::Tun` and the screen's zones redraw.
struct View {
    engine::Ref<engine::Object> selecttun;
    /// Each covers the light of a cell whose paint is not worn, or whose part is not fitted.
    std::array<engine::Ref<engine::Object>, catalogueSlots> slot;
    /// The action strip, and its three labels.
    engine::Ref<engine::Object> BuyPaint, Buy, Select, Remove;
    /// Stands in for the strip under a locked paint.
    engine::Ref<engine::Object> Unavailable;
};
inline View& view = engine::shared<View>();

} // namespace tuning

/// The touch zones of the tuning screen, which sells and fits the chosen car's paints and parts.
class Tuning : public GarageScreen {
public:
    Tuning();

private:
    void onScreenGui() override;
};
