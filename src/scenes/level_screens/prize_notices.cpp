/*
 * Builds a hidden notice for each prize and keeps those on show in a column. All notices are
 * children of one group and are laid out on the same area, so what separates them on screen is the
 * offset that the stack sets late in each frame. The draw component sits on that same group and
 * holds references to the notices, which must therefore exist before it is added.
 */
#include "scenes/level_screens/prize_notices.h"

#include "race/helpers/deactivator.h"
#include "race/level/lotereya.h"
#include "scenes/kit/sound_cue.h"

#include <algorithm>

using namespace engine;

namespace scenes::level_screens {
namespace {

/// As long as the slow motion of a draw, and a little more.
constexpr float noticeSeconds = 2.4f;

/// Lists the notices on show one under another, smaller if they would run off the screen. They are its children.
class NoticeStack : public Behaviour {
public:
    NoticeStack(const Layout& screen, Rect first)
        : top_(screen.position({first.centre().x, first.y})), rowHeight_(screen.size(first).y),
          rowsThatFit_((1 - first.y) / first.h) {}

private:
    void onLateFrame() override {
        const auto shown = static_cast<float>(std::ranges::count_if(object().children(), &Object::active));
        // The scale never exceeds 1, and with nothing on show the divisor is still `rowsThatFit_`.
        // If 3.5 rows fit, three notices keep full size and four shrink to 3.5 / 4 = 0.875.
        const float scale = rowsThatFit_ / std::max(shown, rowsThatFit_);
        // Scaling pulls a notice towards the group's origin; this offset puts its top edge back at
        // `top_`. At full size it is zero.
        Vec2 place = top_ * (1 - scale);
        for (Object* notice : object().children()) {
            // Hidden notices take no row, so those below close the gap when one goes.
            if (!notice->active())
                continue;
            notice->setLocalScale(scale).setLocalPosition(place);
            place.y -= rowHeight_ * scale;
        }
    }

    Vec2 top_;
    float rowHeight_;
    float rowsThatFit_;
};

Object& addNotice(const Layout& draw, Rect area, Picture icon, Words prize) {
    const Layout notice = addHidden(draw, "notice");
    notice.picture("ui/glow", area.part({-0.25f, -0.5f, 1.5f, 2}), palette::hazard.withAlpha(0.5f));
    notice.plate(area, Plate::Chosen);
    notice.icon("ui/icons/supply_box", area.part({0.04f, 0.12f, 0.19f, 0.72f}));
    notice.label(prize, area.part({0.24f, 0.12f, 0.53f, 0.72f}), {.size = 20, .wrap = true, .shadow = true});
    notice.icon(icon, area.part({0.78f, 0.16f, 0.17f, 0.64f}));
    notice.object().add<deactivator>(noticeSeconds);
    playWhenShown(notice.object(), "prize");
    return notice.object();
}

} // namespace

void addPrizeDraw(const Layout& screen, const Places& places) {
    const Layout draw = screen.group("prize draw");
    // The texts arrive as parameters, and fmt would otherwise want its format strings at compile
    // time. With `fmt::runtime` a bad placeholder shows up only when the notices are built.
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
    // This must be the area that the notices were built on, as the stack's offsets and row height
    // are measured from it.
    draw.object().add<NoticeStack>(draw, places.prizes);
}

} // namespace scenes::level_screens
