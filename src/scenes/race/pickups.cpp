/*
 * Builds the templates for ammunition, repair and rocket pick-ups, which share one recipe and
 * differ in name, picture and halo colour. The public functions create no object themselves: each
 * returns a template whose stored function fills in an object when it is built. That object gets
 * its trigger, movement, halo and crate, and hands bonus_alarm a template for the radar blip.
 */
#include "scenes/race/pickups.h"

#include "race/car/car.h"
#include "race/helpers/delete.h"
#include "race/helpers/fadik.h"
#include "race/helpers/pulsing.h"
#include "race/hud/bonus_alarm.h"
#include "race/road/movers.h"
#include "scenes/kit/style.h"
#include "scenes/race/layers.h"

using namespace engine;

namespace scenes::pickups {
namespace {

/// The radar's blip, which hangs under the HUD until the pick-up comes into view.
Template radarBlip() {
    return {
        "Radar blip", [](Object& blip) {
            blip.setOrder(order::markers);
            blip.add<move>(Car::baseRoadSpeed, 0.f);
            Sprite& sprite = blip.addChild("Picture", {-0.9f, 0}, -90).add<Sprite>("race/pickups/radar", Vec2{0.4f});
            blip.add<fadik>(sprite, 1.1f, 4.f);
        }};
}

Template pickUp(std::string name, Picture picture, Color glow) {
    return {std::move(name), [=](Object& item) {
                // The layer goes on the object that holds the collider; the halo and crate have
                // none and need no layer.
                item.setLayer(raceLayer::pickUps).setOrder(order::pickUps + 50);
                item.add<Collider>(Shape::circle(0.26f), Contact::Trigger);
                item.add<move>(drift, 0.f);
                item.add<Delete>();
                item.add<bonus_alarm>(radarBlip());

                Object& halo = item.addChild("Halo");
                halo.add<Sprite>("race/pickups/halo", Vec2{0.85f}, glow);
                halo.add<Pulsing>(1.1f, 0.3f, 0.75f);
                Object& crate = item.addChild("Crate", {}, -90);
                crate.add<Sprite>(picture, Vec2{0.48f});
                // Swings the crate from -99 to -81 degrees, once in about 1.26 seconds (2π / 5).
                // The animator sits on the crate itself, so the captured reference stays valid
                // while it runs.
                crate.add<Animator>().addState(
                    "rock", [&crate](float seconds) { crate.setLocalAngle(-90 + 9 * std::sin(5 * seconds)); });
            }};
}

} // namespace

Template ammunition() {
    return pickUp("Patroni", "race/pickups/ammunition", palette::hazard);
}

Template repair() {
    return pickUp("HP", "race/pickups/repair", palette::good);
}

Template rockets() {
    return pickUp("Rockbon", "race/pickups/rockets", palette::battery);
}

} // namespace scenes::pickups
