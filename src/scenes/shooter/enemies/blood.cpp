/*
 * Builds the templates and particle styles for blood and corpses. Stains, pools, corpses and
 * pieces go through `addFading`, which ties the end of each object to the fading of its picture,
 * while the spray is removed by a timer. `droplets` is the common base of the spray and the hero's
 * own blood, which differ in direction, number and how they start.
 */
#include "scenes/shooter/enemies/blood.h"

#include "engine/engine.h"
#include "race/helpers/fadik.h"
#include "scenes/kit/style.h"
#include "shooter/enemies/trup.h"
#include "shooter/layers.h"
#include "shooter/play_sound.h"

using namespace engine;

namespace scenes {
namespace {

// One rate serves every fading picture here. Callers vary only the wait before it: 3 for stains,
// pools and corpses, 1 for loose pieces.
constexpr float fadePerSecond = 0.6f;
/// What is dead is dark and soon gone, so that the living stand out.
constexpr Color dull = Color::hex(0xb0a49e);

/// A picture that lies there for a while, fades, and takes its object with it.
Sprite& addFading(Object& object, Picture picture, float width, float seconds) {
    auto& sprite = object.add<Sprite>(picture, Vec2{width, 0});
    object.add<fadik>(sprite, seconds, fadePerSecond);
    return sprite;
}

Template stain(float length) {
    return {"Blood stain", [length](Object& stain) {
                stain.setOrder(order::decals + 10);
                // Only a draw of 0 gives the second picture; anything else gives the first.
                const char* picture = random::integer(0, 2) ? "foes/stain1" : "foes/stain2";
                // The pivot on the right edge makes the stain stretch from the hit along -x, the
                // way the spray flies. A length of 0.42 comes out between about 0.34 and 0.5.
                addFading(stain, picture, length * random::real(0.8f, 1.2f), 3).pivot = {1, 0.5f};
            }};
}

void addPiece(Object& remains, Picture picture, float width) {
    Object& piece = remains.addChild("Piece", {}, random::real(20, 160)).setLayer(layers::debris).setOrder(2);
    addFading(piece, picture, width, 1).color = dull;
    // The body is created first because `trup` is constructed from it. The random drag makes
    // pieces thrown alike come to rest at different distances.
    piece.add<trup>(piece.add<Body>(Body::Settings{.mass = 0.004f, .drag = random::real(7, 13), .spinDrag = 16}));
    piece.add<Collider>(Shape::circle(0.04f));
}

ParticleStyle droplets(Spread direction) {
    return {.picture = "foes/droplet",
            .burst = 9,
            .life = {0.18f, 0.36f},
            .size = {0.06f, 0.14f},
            .speed = {0.8f, 3.2f},
            .direction = direction,
            .drag = 6,
            .aligned = true,
            .fadeTo = {0.7f, 0.7f, 0.7f, 0.4f}};
}

} // namespace

ParticleStyle heroBlood() {
    // A full circle replaces the narrow cone, and `autoPlay` is off so that adding the particles
    // to the hero does not make him bleed at once.
    ParticleStyle style = droplets({0, 360});
    style.burst = 14;
    style.autoPlay = false;
    return style;
}

Template bloodSpray() {
    return {"Blood spray", [](Object& spray) {
                // Droplets live 0.36 seconds at most, so 0.4 lets the last one finish before the
                // object goes.
                spray.setOrder(order::effects).destroyAfter(0.4f);
                // The 60 degree cone is centred on 180, which is the object's own -x.
                spray.add<Particles>(droplets({150, 210}));
                PlaySound::addTo(spray, "shooter/hit", 0.4f);
            }};
}

Template smallBloodStain() {
    return stain(0.42f);
}

Template largeBloodStain() {
    return stain(0.75f);
}

Template remains(std::string corpsePicture) {
    return {"Remains", [corpsePicture = std::move(corpsePicture)](Object& remains) {
                // Pool and corpse share this wait so that they start to fade together.
                constexpr float seconds = 3;
                remains.setOrder(order::decals + 20);
                addFading(remains, "foes/pool", random::real(0.45f, 0.62f), seconds).color = dull;
                // It was facing whatever killed it, and falls over backwards.
                Object& corpse = remains.addChild("Corpse", {}, random::real(140, 220)).setOrder(1);
                addFading(corpse, corpsePicture, 0.52f, seconds).color = dull;
                addPiece(remains, "foes/piece1", 0.26f);
                addPiece(remains, "foes/piece2", 0.12f);
                PlaySound::addTo(remains, "shooter/zombie_death", 0.6f);
            }};
}

} // namespace scenes
