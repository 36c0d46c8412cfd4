/*
 * Times a step of 400 balls pressed into a crowd, on plain Box2D and again through the engine's
 * objects and components. Both benchmarks share the start places, the push and the 200 untimed
 * steps that come first, so their figures can be set side by side.
 */
#include "support/session.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

using namespace engine;

// A crowd of balls, each pushed towards the middle so that it stays in contact. Compare `Crowd` with `BareCrowd`.

namespace {

constexpr int side = 20;
constexpr float radius = 0.13f;
constexpr Body::Settings ball{.mass = 0.14f, .drag = 10};
constexpr int settlingSteps = 200;

Vec2 placeOf(int n) {
    const int row = n / side;
    // Neighbours start one diameter, 0.26, apart, so they just touch. Ball 21 is in row 1, column
    // 1, and lands at (-8.4, -8.3) * 0.26, about (-2.18, -2.16).
    return (Vec2{static_cast<float>(n % side), static_cast<float>(row)} - Vec2{9.4f, 9.3f}) * (2 * radius);
}

/// Towards the middle and a little around it, so that the crowd keeps moving.
Vec2 pushAt(Vec2 position) {
    return Vec2{-position.x - 0.3f * position.y, -position.y + 0.3f * position.x} * 0.3f;
}

class Crowder : public Behaviour {
    void onStart() override { body_ = object().get<Body>(); }
    void onStep() override { body_->addForce(pushAt(object().position())); }

    Ref<Body> body_;
};

void BareCrowd(benchmark::State& state) {
    b2World world({0, 0});
    b2CircleShape circle;
    circle.m_radius = radius;
    for (int n = 0; n < side * side; ++n) {
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.position = {placeOf(n).x, placeOf(n).y};
        body.linearDamping = ball.drag;
        body.allowSleep = false;
        // Box2D works out mass from density and area, so the mass is divided by the circle's area:
        // 0.14 / 0.0531 is about 2.64.
        world.CreateBody(&body)->CreateFixture(&circle, ball.mass / (b2_pi * radius * radius));
    }
    const auto step = [&] {
        // Box2D clears forces at the end of a step, so each step needs its pushes again.
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            const Vec2 push = pushAt({body->GetPosition().x, body->GetPosition().y});
            body->ApplyForceToCenter({push.x, push.y}, true);
        }
        world.Step(time::step, 8, 3);
    };
    for (int n = 0; n < settlingSteps; ++n)
        step();
    for ([[maybe_unused]] auto iteration : state)
        step();
}

/// The argument is the number of idle objects beside the crowd.
void Crowd(benchmark::State& state) {
    // At 50 frames a second a frame lasts 0.02 s, one physics step, to match one call of `step` in
    // `BareCrowd`.
    Session game = Session::of([] {}, {.fps = 50});
    for (int n = 0; n < side * side; ++n) {
        Object& object = create("ball", placeOf(n));
        object.add<Body>(ball);
        object.add<Collider>(Shape::circle(radius));
        object.add<Crowder>();
    }
    for (int n = 0; n < state.range(0); ++n)
        create("idle").add<Sprite>(Picture::solid());
    game->frames(settlingSteps);
    for ([[maybe_unused]] auto iteration : state)
        game->frames(1);
}

constexpr int measuredSteps = 2000;
BENCHMARK(BareCrowd)->Iterations(measuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(Crowd)->Arg(0)->Arg(2000)->Iterations(measuredSteps)->Unit(benchmark::kMicrosecond);

} // namespace
