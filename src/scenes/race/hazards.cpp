/*
 * Supplies the templates for things that lie or roll on the road. Each template pairs a name with
 * a function that fits out an empty object, and the work shared by barrels, balloons and traps
 * sits in three builders. Within a builder the `Body` is added before the behaviour that takes a
 * reference to it. The layer decides whose side a piece is on: traffic, or the player's shots.
 */
#include "scenes/race/hazards.h"

#include "engine/engine.h"
#include "race/abilities/fire.h"
#include "race/hazards/ballon.h"
#include "race/hazards/barrel.h"
#include "race/hazards/traps.h"
#include "race/helpers/blinking.h"
#include "race/helpers/delete.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "scenes/race/layers.h"

using namespace engine;

namespace scenes::hazards {
namespace {

/// Four plain bullets, or one gold one.
constexpr float barrelHitPoints = 4;

// The sound is the same for every size; only the explosion effect is given it.
Charge chargeOf(float size) {
    return {"race/boom", effects::largeExplosion(effects::Place::Road, size)};
}

void addWarningLamp(Object& hazard, Vec2 place, float size, Color color, float blinkSeconds) {
    Object& lamp = hazard.addChild("Lamp", place);
    lamp.add<Sprite>("ui/glow", Vec2{size, size}, color).blend = Blend::Additive;
    // The blinking sits on the hazard and is handed the lamp, a separate child, so the hazard's
    // own picture stays steady.
    hazard.add<Blinking>(lamp, blinkSeconds);
}

Barrel& buildBarrel(Object& drum, Picture picture, float width, Shape shape, float drag) {
    drum.setTag("Barrel").setLayer(raceLayer::traffic).setOrder(order::props);
    drum.add<Sprite>(picture, Vec2{width, 0});
    Body& body = drum.add<Body>(Body::Settings{.mass = 0.5f, .drag = drag, .spinDrag = 1.5f});
    drum.add<Collider>(std::move(shape));
    drum.add<Delete>();
    // Returned so that a template can adjust the finished barrel, as the standing one does.
    return drum.add<Barrel>(body, barrelHitPoints, chargeOf(0.75f));
}

// Both kinds share one mass, drag and collider; only the picture, the layer and the blast size
// vary.
Ballon& buildBalloon(Object& cylinder, Picture picture, int layer, float blastSize) {
    cylinder.setLayer(layer).setOrder(order::shots);
    addWarningLamp(cylinder, {}, 0.9f, palette::bad.withAlpha(0.7f), 0.12f);
    cylinder.add<Sprite>(picture, Vec2{0.52f, 0});
    // At this mass the player's throw ends just outside the blast's reach of a car that holds its speed.
    Body& body = cylinder.add<Body>(Body::Settings{.mass = 0.29f, .drag = 0.1f, .spinDrag = 3});
    cylinder.add<Collider>(Shape::bevelledBox({0.42f, 0.18f}, 0.05f));
    return cylinder.add<Ballon>(body, chargeOf(blastSize));
}

/// A trap runs ahead of the car for a second or two, and is then overtaken as it slows.
Trap::Launch buildTrap(Object& trap, Picture picture, float size, Range range) {
    trap.setLayer(raceLayer::playerShots).setOrder(order::props);
    trap.add<Sprite>(picture, Vec2{size, size});
    // A trigger reports contact without pushing back, so the car runs over the trap. The circle
    // spans 0.8 of the picture's width: 0.16 for a caltrop of 0.2.
    trap.add<Collider>(Shape::circle(0.4f * size), Contact::Trigger);
    trap.add<Delete>(Delete::When{.timer = 6});
    Body& body = trap.add<Body>(Body::Settings{.mass = 0.25f, .drag = 0.3f, .fixedRotation = true});
    // The two pairs adjoin at 46, so a far trap's values begin where a near one's end.
    return range == Range::Near ? Trap::Launch{body, 24, 46} : Trap::Launch{body, 46, 68};
}

} // namespace

Template barrel() {
    return {"Barrel", [](Object& drum) {
                buildBarrel(drum, "race/hazards/barrel_lying", 0.46f, Shape::bevelledBox({0.36f, 0.26f}, 0.04f), 0.35f);
            }};
}

Template standingBarrel() {
    return {"Barrel", [](Object& drum) {
                // Drag of 4 against 0.35 for the rolling drum, and a round shape because it is
                // seen from above.
                buildBarrel(drum, "race/hazards/barrel_standing", 0.38f, Shape::circle(0.15f), 4).statick = true;
            }};
}

Template enemyBalloon() {
    return {"Ballon JY",
            [](Object& cylinder) { buildBalloon(cylinder, "race/hazards/balloon_enemy", raceLayer::traffic, 1.4f); }};
}

Template balloon() {
    return {"Ballon", [](Object& cylinder) {
                buildBalloon(cylinder, "race/hazards/balloon", raceLayer::playerShots, 1.8f);
                // Either way along its own y, so that no two land together.
                cylinder.add<fire>(cylinder.get<Body>(), -8.f, 8.f);
            }};
}

Template caltrop(Range range) {
    // `range` is captured by value because the function runs after this call has returned.
    // `buildTrap` runs as an argument, so the body exists before the `Spike` does.
    return {"Spike", [range](Object& spike) {
                spike.add<Spike>(buildTrap(spike, "race/hazards/caltrop", 0.2f, range), Clip("race/dzink"));
            }};
}

Template mine(Range range) {
    return {"Mine", [range](Object& disc) {
                disc.add<Mine>(buildTrap(disc, "race/hazards/mine", 0.28f, range), chargeOf(0.65f));
                addWarningLamp(disc, {}, 0.2f, palette::bad, 0.2f);
            }};
}

} // namespace scenes::hazards
