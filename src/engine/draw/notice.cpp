/*
 * Puts a tinted band, its text and a countdown on one persistent object, which the countdown
 * destroys after ten seconds of unscaled time.
 */
#include "engine/draw/notice.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/overlay_image.h"
#include "engine/draw/text.h"

namespace engine {

namespace {

constexpr float noticeSeconds = 10;
constexpr int overEverything = 1'000'000;
constexpr Rect band{0, 0.2f, 1, 0.12f};

/// Counts real time, as the game may be paused.
class Expiry : public Behaviour {
    void onFrame() override {
        secondsLeft_ -= time::unscaledFrame();
        if (secondsLeft_ <= 0)
            object().destroy();
    }

    float secondsLeft_ = noticeSeconds;
};

} // namespace

void showNotice(const std::string& text) {
    Object& notice = create("Notice").setOrder(overEverything);
    notice.persist();
    notice.add<Expiry>();
    // The band and the text share one order, and `Stage::showing` sorts stably, so the band must
    // be added first to lie behind the text.
    notice.add<OverlayImage>(Picture::solid(), band, Color::hex(0x7a1d16, 0.96f));
    notice.add<OverlayText>(band.inset(0.04f, 0.01f), text);
}

} // namespace engine
