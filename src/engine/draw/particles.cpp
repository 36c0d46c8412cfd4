/*
 * Emits particles and draws them from their birth values, without updating them in between.
 * `begin` fires the burst and switches the steady rate on; `onLateFrame` removes the dead and
 * emits what the rate owes; `draw` works out each place, size and colour from age alone. `emit`
 * fixes every random choice at birth, and attached particles are stored relative to the object,
 * loose ones in the world.
 */
#include "engine/draw/particles.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/canvas.h"

namespace engine {

namespace {

template <class Visit>
void eachEffectUnder(const Object& object, Visit visit) {
    for (Object* child : object.children()) {
        if (auto* effect = child->find<Particles>())
            visit(*effect);
        eachEffectUnder(*child, visit);
    }
}

} // namespace

Particles::Particles(ParticleStyle look) : style(look) {}

void Particles::onEnable() {
    // Zero marks an effect that is not seeded yet, and the lowest bit is set so that the seed
    // itself cannot be zero. Enabling again normally carries on the old sequence.
    if (noise_ == 0)
        noise_ = static_cast<unsigned>(object().serial() * 2654435761u) | 1u;
    // The first time it waits for the start, by when its spawner has had its say.
    if (style.autoPlay && started())
        begin();
}

void Particles::onStart() {
    if (style.autoPlay)
        begin();
}

void Particles::onDisable() {
    playing_ = false;
    particles_.clear();
}

void Particles::play() {
    begin();
    eachEffectUnder(object(), [](Particles& effect) { effect.begin(); });
}

void Particles::pause() {
    playing_ = false;
    eachEffectUnder(object(), [](Particles& effect) { effect.playing_ = false; });
}

void Particles::begin() {
    if (!live())
        return;
    // A stopped effect may have moved since, and its next particles must not be strewn along that
    // gap. One that is playing keeps its last position, so its trail stays unbroken.
    if (!playing_)
        lastPosition_ = object().drawnTransform().origin;
    // An effect with a burst alone never counts as playing, even while its particles are in the
    // air.
    playing_ = style.rate > 0;
    playedFor_ = 0;
    for (int n = 0; n < style.burst; ++n)
        emit(object().drawnTransform().origin, time::game());
}

float Particles::pick(Spread spread) {
    noise_ = noise_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the fraction runs from 0 to just below 1.
    return spread.low + (spread.high - spread.low) * static_cast<float>(noise_ >> 8) / (1 << 24);
}

void Particles::emit(Vec2 at, double birth) {
    const float direction = pick(style.direction) + (style.attached ? 0 : object().angle());
    // The square root spreads births evenly over the disc: a quarter of them fall within half the
    // radius, which holds a quarter of the area.
    const float scatter = style.radius * std::sqrt(pick({0, 1}));
    const Vec2 origin = (style.attached ? Vec2{} : at) + heading(pick({0, 360})) * scatter;
    particles_.push_back({birth, pick(style.life), pick(style.size), style.aligned ? direction : pick({0, 360}),
                          pick(style.spin), origin, heading(direction) * pick(style.speed), style.startColor});
}

void Particles::onLateFrame() {
    const double now = time::game();
    // This comes before the check for playing, so that particles also expire after a pause or the
    // end of the duration.
    std::erase_if(particles_, [&](const Particle& particle) { return now - particle.birth >= particle.life; });
    if (!playing_)
        return;

    // A frame's particles are spread along the way that the object came, so a fast one leaves an even plume.
    const float elapsed = time::frame();
    const Vec2 position = object().drawnTransform().origin;
    // The fraction left over is carried to the next frame. At a rate of 10, a frame of 0.25 s
    // starting from 0 owes 2.5: two are born, 0.15 s and 0.05 s ago, and 0.5 stays. As `owed_`
    // enters below 1, a frame of no length emits nothing and never reaches the division by
    // `elapsed`.
    for (owed_ += style.rate * elapsed; owed_ >= 1; owed_ -= 1) {
        const float ago = (owed_ - 1) / style.rate;
        emit(engine::blend(position, lastPosition_, ago / elapsed), now - ago);
    }
    lastPosition_ = position;
    playedFor_ += elapsed;
    playing_ = style.duration <= 0 || playedFor_ < style.duration;
}

void Particles::draw(Canvas& canvas) const {
    if (!canvas.select(style.picture, style.blend) || particles_.empty())
        return;
    const Affine space =
        style.attached ? Affine::from(object().drawnTransform().origin, object().angle(), {1, 1}) : Affine{};
    const Affine toPixels = canvas.view() * space;
    // Wind is given in the world, so for an attached effect it is turned into the object's axes,
    // which `space` turns back.
    const Vec2 wind = space.inverse().vector(style.wind);
    const Vec2 half = Vec2{1, style.picture.pixels().y / style.picture.pixels().x} / 2;
    const double now = time::game();

    // Nothing is stepped: where a particle is follows from its age.
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(now - particle.birth);
        const float share = clamp01(age / particle.life);
        // This is the integral of a speed that decays exponentially. With a drag of 2, a particle
        // one second old has flown 0.43 times its starting speed, and it never gets beyond 0.5
        // times.
        const float flown = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
        const float size = particle.size * engine::blend(1, style.growth, share);
        const Affine placed = Affine::from(particle.origin + particle.velocity * flown + wind * age,
                                           particle.angle + particle.spin * age, {size, size});
        const Color fade = colors::white * (1 - share) + style.fadeTo * share;
        canvas.box(toPixels * placed, {-half, half}, wholePicture, particle.color * fade * color);
    }
}

} // namespace engine
