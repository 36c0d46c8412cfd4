#include "scenes/shooter/places/exit.h"

#include "engine/engine.h"
#include "race/helpers/shown_while.h"
#include "scenes/kit/style.h"
#include "scenes/shooter/shooter_hud.h"
#include "shooter/arena/shooter_finish.h"
#include "shooter/hud/clear_of_hud.h"
#include "shooter/layers.h"
#include "shooter/play_sound.h"
#include "shooter/tags.h"

using namespace engine;

namespace scenes {
namespace {

void addRing(Object& exit) {
    auto& glow = exit.add<Sprite>("props/glow", Vec2{1.7f, 0}, colors::clear);
    Object& ring = exit.addChild("Ring");
    auto& paint = ring.add<Sprite>("props/exit_ring", Vec2{0.9f, 0}, palette::hazard);
    exit.add<Animator>().addState("Beckon", [&glow, &ring, &paint](float seconds) {
        const bool open = ShooterFinish::remainingKills <= 0;
        const float beat = open ? std::sin(5 * seconds) : 0;
        paint.color = open ? palette::good : palette::hazard.withAlpha(0.6f);
        glow.color = palette::good.withAlpha(open ? 0.55f + 0.15f * beat : 0);
        ring.setLocalAngle(open ? 30 * seconds : 0).setLocalScale(1 + 0.05f * beat);
    });
}

/// A chime and a green ripple, at the moment when the last enemy falls.
void addOpening(Object& exit) {
    Object& opening = exit.addChild("Opening").hide();
    opening.add<Particles>(ParticleStyle{.picture = "effects/ring",
                                         .rate = 3,
                                         .duration = 1.1f,
                                         .life = {1.6f},
                                         .size = {0.8f},
                                         .growth = 9,
                                         .startColor = palette::good});
    PlaySound::addTo(opening, "shooter/exit_open");
    exit.add<ShownWhile>(opening, [] { return ShooterFinish::currentKills > 0 && ShooterFinish::remainingKills <= 0; });
}

/// A dark plate under the words, sized to them, so that they read as well over snow as over asphalt. It reaches no
/// further round them than the margin that keeps them off the HUD.
void addBacking(Object& words, const Text& marker) {
    auto& plate = words.addChild("Backing").setOrder(-1).add<Sprite>("ui/plates/flat", Vec2{}, palette::veil);
    plate.corner = 0.05f;
    words.add<Animator>().addState("Fit", [&plate, &marker](float) {
        const std::optional<Rect> box = marker.drawnBox();
        const Camera* camera = Camera::current();
        plate.setEnabled(box && camera);
        if (!plate.enabled())
            return;
        const Vec2 size = camera->screenToWorld({box->w, box->h}) - camera->screenToWorld({});
        plate.size = Vec2{std::abs(size.x), std::abs(size.y)} + Vec2{0.14f, 0.06f};
    });
}

void buildExit(Object& exit) {
    exit.setTag(tags::Finish).setLayer(layers::pickups).setOrder(order::pickUps);
    exit.add<Collider>(Shape::circle(0.25f), Contact::Trigger);
    addRing(exit);
    if (!ShooterFinish::freeRoam())
        addOpening(exit);
    // "EXIT" fits inside the ring, but the count of enemies does not.
    const Vec2 wordsAt{0, ShooterFinish::freeRoam() ? 0 : -0.56f};
    Object& words = exit.addChild("Marker", wordsAt).setOrder(order::markers - order::pickUps);
    auto& marker = words.add<WorldText>("", 0.17f);
    words.add<ClearOfHud>(shooterHudPlates(), Vec2{0.012f, 0.02f});
    marker.color = palette::text;
    marker.shadow = true;
    addBacking(words, marker);
    exit.add<ShooterFinish>(marker, "race/finishsound");
}

} // namespace

Template shooterExit() {
    return {"Finish", buildExit};
}

} // namespace scenes
