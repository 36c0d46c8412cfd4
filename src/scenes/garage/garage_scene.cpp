#include "scenes/garage/garage_scene.h"

#include "garage/control/controller.h"
#include "garage/control/move_menu.h"
#include "profile/ad_mob.h"
#include "race/road/movers.h"
#include "scenes/garage/backdrop.h"
#include "scenes/garage/chrome.h"

using namespace engine;

namespace scenes {
namespace {

constexpr float viewHalfHeight = 2.91f;
/// One screen in the room's own units, which the room's stretch fits to any screen.
constexpr Vec2 screenSize{2 * viewHalfHeight / grid::roomStretch, 2 * viewHalfHeight};
/// How far past its screen a screen's art may reach, as a share of the screen.
constexpr float drawnReach = 1.2f;

void addController() {
    Object& controller = create("MainMenu");
    controller.add<MainMenu::Controller>();
    MainMenu::view.audio = controller.add<SoundSource>();
    MainMenu::view.klik = "klik";
    create("Admob").setTag(AdMob::tag).add<AdMob>();
}

void addCameraRig() {
    Object& mark = create("Cam").setZ(-10);
    MainMenu::view.Cam = mark;

    Object& camera = create("Camera").setZ(-10);
    camera.add<Camera>(viewHalfHeight).background = palette::ink;
    // Just short of overshooting: a slide settles in about a third of a second.
    Body& body = camera.add<Body>(Body::Settings{.mass = 0.02f, .drag = 42, .fixedRotation = true});
    camera.add<MoveMenu>(body, mark, 9.f);
}

Layout addGlass(Object& room) {
    Object& topBar = room.addChild("top bar", {0, y_creplenie::height});
    topBar.add<y_creplenie>();
    return {topBar.addChild("glass", {0, -y_creplenie::height}), screenSize};
}

} // namespace

Layout roomCell(Object& room, std::string_view name, float poz, float lev) {
    Object& cell = room.addChild(name, {poz * grid::columnStretch / grid::roomStretch, lev});
    // Only the screen in view and those it slides between are drawn.
    cell.add<InView>(screenSize / 2 * drawnReach);
    return {cell, screenSize};
}

void buildGarage() {
    MainMenu::view = {};
    addController();
    addCameraRig();

    Object& room = create("screen");
    MainMenu::view.screen = room;
    const Layout glass = addGlass(room);
    addBackdrop(room, glass);
    addChrome(glass);

    const auto cell = [&](std::string_view name, float poz, float lev) { return roomCell(room, name, poz, lev); };
    addLevelChoiceScreens(cell("level sets", grid::levelSets, grid::ground), cell("levels", grid::levels, grid::ground),
                          cell("tasks", grid::levelSets, grid::upper));
    addMainScreen(cell("main screen", grid::home, grid::ground));
    addSettingsScreen(cell("settings", grid::settings, grid::ground));
    addAboutScreen(cell("about", grid::home, grid::upper));
    addStorageScreen(cell("storage", grid::storage, grid::ground));
    addCarListScreen(cell("car list", grid::cars, grid::ground));
    addTuningScreen(cell("tuning", grid::cars, grid::upper));
    addStatsScreen(cell("stats", grid::cars, grid::top));
    addWeaponsScreen(cell("weapons", grid::levels, grid::upper));
    addLockOverlay(glass);
    addGarageSound();
}

} // namespace scenes
