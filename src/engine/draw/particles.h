#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

#include <vector>

namespace engine {

/// Each particle draws its own value between the two.
struct Spread {
    float low = 0;
    float high = low;
};

/// Lengths are world units, whatever the object's scale; times are seconds of game time.
struct ParticleStyle {
    Picture picture;
    Blend blend = Blend::Normal;
    /// Emitted at once by every `play`.
    int burst = 0;
    /// Emitted per second while playing.
    float rate = 0;
    /// How long `rate` goes on after `play`; 0 is for ever.
    float duration = 0;
    /// Plays whenever it is enabled.
    bool autoPlay = true;

    Spread life{0.5f};
    /// The picture's width at birth; its height follows its shape.
    Spread size{0.1f};
    /// The size at death, as a multiple of the size at birth.
    float growth = 1;
    Spread speed{};
    /// Degrees from the object's +x.
    Spread direction{0, 360};
    /// How fast a particle loses its own speed, per second.
    float drag = 0;
    /// Particles are born within this distance of the object.
    float radius = 0;
    /// Degrees per second.
    Spread spin{};
    /// The picture's right points the way it was thrown; otherwise it is turned at random.
    bool aligned = false;

    Color startColor = colors::white;
    /// Multiplies `startColor` at death; the change is gradual.
    Color fadeTo{1, 1, 1, 0};
    /// Particles move along with the object instead of staying where they were born.
    bool attached = false;
    /// A steady velocity in the world, on top of the particle's own.
    Vec2 wind{};
};

/// Sparks, smoke and flashes. They use no numbers of the game's random source, and vanish with their object.
class Particles : public Drawable {
public:
    explicit Particles(ParticleStyle look);

    ParticleStyle style;

    /// Starts this effect and those on the object's children. A steady effect that is playing just goes on.
    void play();
    /// Stops emitting, here and on the children; the particles in the air live out their lives.
    void pause();
    bool playing() const { return playing_; }
    int count() const { return static_cast<int>(particles_.size()); }

    void draw(Canvas& canvas) const override;

private:
    struct Particle {
        double birth;
        float life, size, angle, spin;
        Vec2 origin, velocity;
        Color color;
    };

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;
    void begin();
    void emit(Vec2 at, double birth);
    float pick(Spread spread);

    std::vector<Particle> particles_;
    Vec2 lastPosition_;
    float playedFor_ = 0;
    float owed_ = 0;
    unsigned noise_ = 0;
    bool playing_ = false;
};

} // namespace engine
