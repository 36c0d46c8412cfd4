#include "scenes/level_screens/prize_notices.h"

#include "race/helpers/deactivator.h"
#include "race/level/lotereya.h"

using namespace engine;

namespace scenes::level_screens {
namespace {

/// As long as the slow motion of a draw, and a little more.
constexpr float noticeSeconds = 2.4f;

Object& addNotice(const Layout& draw, Rect area, Picture icon, Words prize) {
    const Layout notice = addHidden(draw, "notice");
    notice.picture("ui/glow", area.part({-0.25f, -0.5f, 1.5f, 2}), palette::hazard.withAlpha(0.5f));
    notice.plate(area, Plate::Chosen);
    notice.icon("ui/icons/supply_box", area.part({0.04f, 0.12f, 0.19f, 0.72f}));
    notice.label(prize, area.part({0.24f, 0.12f, 0.53f, 0.72f}), {.size = 20, .wrap = true, .shadow = true});
    notice.icon(icon, area.part({0.78f, 0.16f, 0.17f, 0.64f}));
    notice.object().add<deactivator>(noticeSeconds);
    addJingle(notice, "prize");
    return notice.object();
}

} // namespace

void addPrizeDraw(const Layout& screen, const Places& places) {
    const Layout draw = screen.group("prize draw");
    const auto notice = [&](Picture icon, Bilingual prize, int number) -> Object& {
        return addNotice(draw, places.prizes, icon,
                         {fmt::format(fmt::runtime(prize.ru), number), fmt::format(fmt::runtime(prize.en), number)});
    };

    Lotereya::Notices notices{
        .money = notice("ui/icons/money", {"Деньги +{}", "Money +{}"}, Lotereya::moneyPrize),
        .regen = notice("ui/icons/booster_repair", {"Авторемонт +{}", "Auto repair +{}"}, Lotereya::regenPrize),
        .battery = notice("ui/icons/battery", {"Батарейки +{}", "Batteries +{}"}, Lotereya::batteryPrize),
    };
    for (int k = 0; k < Lotereya::paints; ++k)
        notices.p[k] = notice("ui/icons/paint", {"Окраска {} открыта в тюнинге", "Paint {} unlocked in tuning"},
                              Lotereya::firstPaint + k);
    draw.object().add<Lotereya>(notices);
}

} // namespace scenes::level_screens
