#include "garage/control/lock_alert.h"
#include "garage/zones.h"
#include "scenes/garage/garage_scene.h"

using namespace engine;

namespace scenes {

// A padlock hangs on the button that leads on, which is in the same corner of all three screens.
void addLockOverlay(const Layout& glass) {
    constexpr Rect tag = garage_zones::downRight.part({0.74f, 0.2f, 0.2f, 0.6f});
    const Layout overlay = glass.groupShownWhile("lock overlay", [] { return !MainMenu::StorageOn; });
    overlay.object().setOrder(garage_order::overChrome);

    const Layout lock = overlay.group("Lock");
    lock.plate(glass.inset(garage_zones::downRight, 8), Plate::Flat, palette::ink.withAlpha(0.45f));
    Sprite& alert = lock.plate(tag, Plate::Flat);
    lock.icon("ui/glyphs/lock", glass.inset(tag, 9));
    overlay.object().add<lockAlert>(lock.object().hide(), alert, false);
}

} // namespace scenes
