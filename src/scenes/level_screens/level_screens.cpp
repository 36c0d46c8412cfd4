/*
 * Builds the screens that surround a stage and hands them to one controller. The start, end, prize
 * and pause pieces share a group with its own draw order, while the vignette and the curtain hang
 * directly on the play screen's layout. The builders' results gather in `art`, so the controller
 * is added only once that is filled.
 */
#include "scenes/level_screens/level_screens.h"

#include "engine/core/time.h"
#include "engine/draw/animator.h"
#include "profile/levels/level_info.h"
#include "race/level/fade.h"
#include "race/level/slowmo.h"
#include "scenes/level_screens/end_screens.h"
#include "scenes/level_screens/pause_screen.h"
#include "scenes/level_screens/prize_notices.h"
#include "scenes/level_screens/start_screen.h"

using namespace engine;

namespace scenes {
namespace {

/// The corners of the view darken as a stage gets under way.
void addVignette(const Layout& screen) {
    // Starts fully transparent, and one order below the HUD so that the panel is not darkened with
    // the road.
    Sprite& vignette = screen.picture("ui/vignette", wholeScreen, colors::white.withAlpha(0));
    vignette.object().setOrder(order::hud - 1).add<FADE>(vignette, 60.f);
}

/// Closes while time winds down after a choice on the defeat screen, so the player sees that it was taken.
void addCurtain(const Layout& screen) {
    Sprite& curtain = screen.fill(wholeScreen, colors::clear);
    curtain.object().setOrder(order::fades).add<Animator>().addState("follow", [&curtain](float) {
        const bool leaving = LevelInfo::stageLost() && LevelInfo::LevelStatus != status::Lost;
        // Linear in the time scale: 0 at `halfSpeed`, 1 at `standstill`, 0.5 midway between them.
        // A scale above `halfSpeed` makes it negative.
        const float closed = (Slowmo::halfSpeed - time::scale()) / (Slowmo::halfSpeed - Slowmo::standstill);
        curtain.color.a = leaving ? closed : 0;
    });
}

} // namespace

void addLevelScreens(const PlayScreen& screen, Object& menu, Words keyHint) {
    using namespace level_screens;
    const Places& places = screen.orientation == Orientation::Portrait ? portrait : landscape;
    preloadPictures("ui");

    const Layout screens = screen.layout.group("level screens");
    screens.object().setOrder(order::levelScreens);
    UI::Screens art{.screen = screen.holder, .menu = menu};
    art.bonusscreen = addStartScreen(screens, places, keyHint);
    addEndScreens(screens, places, art);
    addPrizeDraw(screens, places);
    art.pausescreen = addPauseScreen(screens, places);
    addVignette(screen.layout);
    addCurtain(screen.layout);

    screen.holder.add<UI::Controller>(art);
    screen.holder.add<Slowmo>();
}

} // namespace scenes
