#include "scenes/race/touch_pads.h"

#include "engine/engine.h"
#include "profile/main_menu.h"
#include "race/abilities/sposobnosti.h"
#include "race/car/car_controls.h"
#include "race/helpers/pulsing.h"
#include "scenes/cars/ability_looks.h"

#include <algorithm>

using namespace engine;

namespace scenes {
namespace {

/// A draw order, counted from the HUD's.
constexpr int underTraffic = order::actors - 20 - order::hud;

/// Between a zone's fractions, with y from the top, and a touch's.
constexpr Vec2 flipped(Vec2 point) {
    return {point.x, 1 - point.y};
}

/// A box of so many points at the centre of a zone.
constexpr Rect centredIn(Rect zone, Vec2 points) {
    const Vec2 size{points.x / 540, points.y / 960};
    return {zone.centre().x - size.x / 2, zone.centre().y - size.y / 2, size.x, size.y};
}

bool touched(Rect zone) {
    return std::ranges::any_of(input::touches(),
                               [zone](const Touch& touch) { return zone.contains(flipped(touch.position)); });
}

/// The road shows through it, and a finger lights it up. Gives the glyph's object.
Object& addPad(const Layout& pads, Rect zone, Picture picture, float glyphPoints, float strength) {
    Sprite& frame = pads.picture("race/hud/pad", pads.inset(zone, 4));
    frame.corner = pads.points(24);
    Sprite& glyph = pads.icon(picture, centredIn(zone, {glyphPoints, glyphPoints}));
    glyph.object().add<Animator>().addState("glow", [&frame, &glyph, zone, strength](float) {
        frame.color = glyph.color = touched(zone) ? palette::hazard : colors::white.withAlpha(strength);
    });
    return glyph.object();
}

/// A button stays above the trees that pass it, but sinks under the car rather than hide it.
void yieldToCar(Object& button, const Object& centre) {
    button.add<Animator>().addState("yield", [&button, &centre, car = Ref<Object>()](float) mutable {
        constexpr Vec2 reach{1.3f, 0.75f};
        if (!car)
            car = requireNamed("Car");
        const bool near = std::abs(car->x() - centre.x()) < reach.x && std::abs(car->y() - centre.y()) < reach.y;
        button.setOrder(near ? underTraffic : 0);
    });
}

void addAbility(const Layout& screen, const std::string& number, Rect zone, Picture icon) {
    const Layout hud = screen.group("ability");
    constexpr Vec2 full = Sposobnosti::fullBar;
    const Rect face = centredIn(zone, {76, 72});
    const auto shutter = [&](const std::string& name, Color color) {
        Sprite& sprite = hud.bar(name, face, color, full);
        sprite.picture = Picture::solid();
        sprite.object().setLocalScale({0, full.y});
    };

    // A barrel must still show through it.
    hud.picture("race/hud/ability_plate", centredIn(zone, {88, 84}), colors::white.withAlpha(0.55f));
    shutter("Sposobnost_" + number, palette::hazard.withAlpha(0.6f));
    hud.icon(icon, centredIn(zone, {62, 62}));
    shutter("otkat" + number, Color::hex(0x08090a, 0.6f));
    Object& ready = hud.place("ready" + number, zone);
    ready.add<Sprite>("race/hud/ready", hud.size(centredIn(zone, {104, 100})));
    ready.add<Pulsing>(0.9f, 0.55f, 1.f);
    yieldToCar(hud.object(), ready);
}

} // namespace

Object& addTouchPads(const Layout& hud, int layout) {
    const CarControls zones(layout);
    const Layout pads = hud.group("buttons" + std::to_string(layout));
    // They lie under the traffic, so they never hide the car or what is about to hit it.
    pads.object().setOrder(underTraffic);
    addPad(pads, zones.left(), "race/hud/steer", 76, 0.95f);
    addPad(pads, zones.right(), "race/hud/steer", 76, 0.95f).setLocalAngle(180);
    addPad(pads, zones.brake(), "race/hud/brake", 56, 0.7f);
    addPad(pads, zones.throttle(), "race/hud/throttle", 52, 0.5f);
    return pads.object();
}

void addAbilityButtons(const Layout& hud, int car) {
    // The narrow layout's zones lie inside the wide one's, and out there the buttons cover the least road.
    constexpr CarControls zones(2);
    addAbility(hud, "1", zones.ability1(), abilityLooks(car)[0].icon);
    addAbility(hud, "2", zones.ability2(), abilityLooks(car)[1].icon);
}

void bindRaceKeys() {
    const CarControls zones(MainMenu::buttons);
    const auto bind = [](Rect zone, std::initializer_list<Key> keys) {
        for (const Key key : keys)
            input::standInForFinger(key, flipped(zone.centre()));
    };
    bind(zones.left(), {Key::A, Key::Left});
    bind(zones.right(), {Key::D, Key::Right});
    bind(zones.throttle(), {Key::W, Key::Up});
    bind(zones.brake(), {Key::S, Key::Down});
    bind(zones.ability1(), {Key::Q});
    bind(zones.ability2(), {Key::E});
}

} // namespace scenes
