/*
 * Composes effects out of small layer recipes, each a function that returns a `ParticleStyle`
 * scaled for its caller. One-shot effects stack several layers and pass them to `effect`, whose
 * template adds a `Particles` for each when it is spawned and destroys the object after the
 * longest life among them. The styles meant for an object's own `Particles` reuse the same
 * recipes, turned into streams or held back until played. `Place` runs through most of them and
 * ends up as a wind.
 */
#include "scenes/effects/effects.h"

#include "engine/engine.h"

#include <algorithm>

using namespace engine;

namespace scenes::effects {
namespace {

constexpr int decalOrder = 100;
constexpr int effectOrder = 600;

constexpr Color sparkYellow = Color::hex(0xffd98a);
// Alpha is 0, so a spark vanishes as it reddens.
constexpr Color coolingEmber{1, 0.35f, 0.1f, 0};
constexpr Color sand = Color::hex(0xb9a582, 0.5f);

/// The wind that carries an effect along at a share of the traffic's usual speed.
Vec2 carried(Place place, float share) {
    constexpr float trafficSpeed = 6.2f;
    // A share of 0.75 gives a wind of 4.65 units a second along +x; on the ground there is none.
    // Layers with different shares drift apart, which is how smoke comes to trail behind its fire.
    return {place == Place::Road ? trafficSpeed * share : 0, 0};
}

ParticleStyle glow(Place place, float size, float seconds, Color color = Color::hex(0xffb45a)) {
    return {.picture = "effects/glow",
            .blend = Blend::Additive,
            .burst = 1,
            .life = {seconds},
            .size = {size},
            .growth = 1.3f,
            .startColor = color,
            .wind = carried(place, 0.8f)};
}

ParticleStyle shockWave(Place place, float scale) {
    return {.picture = "effects/ring",
            .blend = Blend::Additive,
            .burst = 1,
            .life = {0.3f},
            .size = {0.6f * scale},
            .growth = 4.5f,
            .startColor = Color::hex(0xffc888, 0.45f),
            .wind = carried(place, 0.75f)};
}

// Size, speed and radius follow `scale` but the life does not, so a bigger blast spreads further
// in the same time. The count is separate, and 0 is fine for a caller that turns the style into a
// stream.
ParticleStyle fireballs(Place place, float scale, int count) {
    return {.picture = "effects/fireball",
            .burst = count,
            .life = {0.36f, 0.75f},
            .size = {0.5f * scale, 0.8f * scale},
            .growth = 1.6f,
            .speed = {0.6f * scale, 2.6f * scale},
            .drag = 5,
            .radius = 0.18f * scale,
            .spin = {-90, 90},
            .fadeTo = {0.5f, 0.32f, 0.3f, 0},
            .wind = carried(place, 0.75f)};
}

/// The white heat at the heart of a fireball.
ParticleStyle core(Place place, float scale) {
    // Three balls at 80% of the size, blended additively so that they brighten where they overlap.
    // They live 0.38 seconds at most against the fireball's 0.75, so the heat dies first, and
    // speeds from 0 up keep some of them in the middle.
    ParticleStyle style = fireballs(place, 0.8f * scale, 3);
    style.blend = Blend::Additive;
    style.life = {0.2f, 0.38f};
    style.speed = {0, scale};
    return style;
}

// Its wind share is below the fireballs', so on the road soot drifts at about 3.84 units a second
// and falls behind the fire at 4.65.
ParticleStyle soot(Place place, float scale, int count) {
    return {.picture = "effects/smoke",
            .burst = count,
            .life = {0.7f, 1.3f},
            .size = {0.55f * scale, 0.85f * scale},
            .growth = 2.2f,
            .speed = {0.8f * scale, 2.4f * scale},
            .drag = 3.5f,
            .radius = 0.2f * scale,
            .spin = {-40, 40},
            .startColor = Color::hex(0x24201d),
            .fadeTo = {2.4f, 2.4f, 2.4f, 0},
            .wind = carried(place, 0.62f)};
}

// `reach` stretches speed, size and life together: 1.4 gives speeds of 2.8 to 8.4 and lives of up
// to 0.48 seconds. The fixed 0.2 in the upper life keeps it above the lower bound of 0.15 however
// short the reach.
ParticleStyle sparks(Place place, float reach, int count, Color color = sparkYellow) {
    return {.picture = "effects/spark",
            .blend = Blend::Additive,
            .burst = count,
            .life = {0.15f, 0.2f + 0.2f * reach},
            .size = {0.1f, 0.16f + 0.12f * reach},
            .growth = 0.4f,
            .speed = {2 * reach, 6 * reach},
            .drag = 4,
            .aligned = true,
            .startColor = color,
            .fadeTo = coolingEmber,
            .wind = carried(place, 0.8f)};
}

ParticleStyle debris(Place place, float scale, Picture piece) {
    return {.picture = piece,
            .burst = 5,
            .life = {0.6f, 1},
            .size = {0.07f * scale, 0.17f * scale},
            .growth = 0.8f,
            .speed = {2 * scale, 5 * scale},
            .drag = 3,
            .spin = {-700, 700},
            .fadeTo = {1, 1, 1, 0.2f},
            .wind = carried(place, 0.65f)};
}

// Has no wind, as the mark stays where the blast was while the fire drifts off. It is the
// longest-lived layer of a large explosion, so it decides how long that object exists: 2 seconds
// on the road, 6 on the ground.
ParticleStyle scorch(Place place, float scale) {
    return {
        .picture = "effects/scorch", .burst = 1, .life = {place == Place::Road ? 2.f : 6.f}, .size = {1.5f * scale}};
}

/// Layers are drawn in the order given; `marks` lie on the ground, under whatever drives or walks over them.
Template effect(std::string name, std::vector<ParticleStyle> layers, std::vector<ParticleStyle> marks = {}) {
    // The layers move into the builder, so the template owns them and can be spawned again long
    // after this call has returned.
    return {std::move(name), [layers = std::move(layers), marks = std::move(marks)](Object& object) {
                float seconds = 0;
                const auto play = [&seconds](Object& holder, const ParticleStyle& style) {
                    holder.add<Particles>(style);
                    seconds = std::max(seconds, style.life.high);
                };
                object.setOrder(effectOrder);
                for (const ParticleStyle& layer : layers)
                    play(object, layer);
                // A child's order counts from its parent's, so 100 - 600 under a parent at 600
                // puts the mark at 100.
                for (const ParticleStyle& mark : marks)
                    play(object.addChild("Mark").setOrder(decalOrder - effectOrder), mark);
                // Counts on bursts that play at once. A steady stream passed as a layer would be
                // cut off after the longest single life.
                object.destroyAfter(seconds);
            }};
}

/// Turns a burst into a steady stream.
ParticleStyle stream(ParticleStyle style, float perSecond) {
    // Clears the burst, so that the stream doesn't open with a clump. The number of particles
    // alive is about rate times life: grinding sparks at 110 a second, living 0.34 seconds at
    // most, stay below 38.
    style.burst = 0;
    style.rate = perSecond;
    return style;
}

} // namespace

void preload() {
    preloadPictures("effects");
}

Template largeExplosion(Place place, float scale) {
    // Soot comes first so that the fire covers it, and the core follows the fireballs so that its
    // light adds to them.
    return effect("Explosion",
                  {soot(place, scale, 9), shockWave(place, scale), debris(place, scale, "effects/shard"),
                   debris(place, scale, "effects/scrap"), fireballs(place, scale, 9), core(place, scale),
                   sparks(place, 1.4f * scale, 20), glow(place, 2.6f * scale, 0.22f)},
                  {scorch(place, scale)});
}

Template smallExplosion(Place place, float scale) {
    // Soot, fire and glow shrink to 0.42, but the sparks take 0.7 of the full scale and so fly
    // well clear of the fire. The fire is cut to 0.45 seconds; the soot still keeps the object for
    // 1.3.
    const float size = 0.42f * scale;
    ParticleStyle fire = fireballs(place, size, 4);
    fire.life = {0.25f, 0.45f};
    return effect("Small explosion",
                  {soot(place, size, 3), fire, sparks(place, 0.7f * scale, 6), glow(place, 2.2f * size, 0.14f)});
}

Template hitSpark(Place place) {
    // The longest life here is that of the sparks, 0.36 seconds, so even a long scrape doesn't
    // pile up many of these.
    return effect("Hit spark", {sparks(place, 0.8f, 6), glow(place, 0.36f, 0.08f)});
}

Template bulletSparks(Place place) {
    return effect("Sparks", {sparks(place, 0.55f, 6), glow(place, 0.3f, 0.08f, Color::hex(0xfff0d0))});
}

Template armourHit() {
    // Takes no `Place`, as this one is for the road. With chips cut to two pieces and the core to
    // one short flash, the whole effect is over in 0.45 seconds.
    constexpr Place place = Place::Road;
    ParticleStyle chips = debris(place, 0.6f, "effects/shard");
    chips.burst = 2;
    chips.life = {0.25f, 0.45f};
    ParticleStyle flash = core(place, 0.42f);
    flash.burst = 1;
    flash.life = {0.14f};
    return effect("Sparks", {chips, flash, sparks(place, 0.9f, 9), glow(place, 0.55f, 0.1f)});
}

Template goldSparks(Place place) {
    constexpr Color gold = Color::hex(0xffc814);
    return effect("Gold sparks", {sparks(place, 0.8f, 10, gold), glow(place, 0.45f, 0.11f, gold)});
}

Template dustPuff(Place place) {
    // `dust` is a stream, so its rate must go to 0 here, or the puff would go on emitting until
    // its object is destroyed.
    ParticleStyle puff = dust(0.14f, place);
    puff.rate = 0;
    puff.burst = 4;
    return effect("Dust", {puff});
}

// Half of the picture is flame, so the sprite is about twice `length`: 0.9 gives 1.53 to 2.07, of
// which 0.77 to 1.04 is seen. It stays silent until its owner plays it.
ParticleStyle muzzleFlash(float length, float direction) {
    // The picture's left half is empty, so the flame starts at the muzzle.
    return {.picture = "effects/muzzle",
            .blend = Blend::Additive,
            .burst = 1,
            .autoPlay = false,
            .life = {0.07f},
            .size = {1.7f * length, 2.3f * length},
            .speed = {0.01f},
            .direction = {direction - 4, direction + 4},
            .aligned = true,
            .fadeTo = {1, 0.7f, 0.4f, 0.4f},
            .attached = true};
}

ParticleStyle muzzleSparks(float direction) {
    // `Ground` means no wind: these are attached to the muzzle, which carries them along already.
    ParticleStyle style = sparks(Place::Ground, 0.6f, 4);
    style.autoPlay = false;
    style.attached = true;
    style.direction = {direction - 25, direction + 25};
    return style;
}

ParticleStyle smoke(float size, Place place) {
    // The burst count of 0 is a placeholder, as `stream` sets the rate. Thinner and faster-growing
    // than an explosion's soot, since puffs keep overlapping.
    ParticleStyle style = stream(soot(place, size, 0), 14);
    style.startColor.a = 0.6f;
    style.growth = 3;
    return style;
}

ParticleStyle flames(float size, Place place) {
    // Shorter-lived and slower-growing than an explosion's fireballs, so that the fire stays near
    // its source.
    ParticleStyle style = stream(fireballs(place, size, 0), 26);
    style.blend = Blend::Additive;
    style.life = {0.2f, 0.4f};
    style.size = {0.7f * size, 1.1f * size};
    style.growth = 0.6f;
    return style;
}

// Has the lowest wind share here, 0.45, so on the road dust lags behind the traffic that raises
// it.
ParticleStyle dust(float size, Place place) {
    return {.picture = "effects/smoke",
            .rate = 16,
            .life = {0.35f, 0.6f},
            .size = {0.8f * size, 1.2f * size},
            .growth = 2.6f,
            .speed = {0.1f, 0.6f},
            .drag = 2,
            .radius = 0.3f * size,
            .spin = {-60, 60},
            .startColor = sand,
            .wind = carried(place, 0.45f)};
}

ParticleStyle grindingSparks(Place place) {
    return stream(sparks(place, 0.7f, 0), 110);
}

} // namespace scenes::effects
