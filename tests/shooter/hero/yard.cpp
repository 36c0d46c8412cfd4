/*
 * Puts the real game on an extra desert scene and hands a test small helpers to fill it and play
 * in it. The constructor starts the session first, then writes the static loadout and level state,
 * and only then loads the scene. Three frames and a press of Back follow before the test gets
 * control. Enemies and walls are spawned from recipes made on the spot.
 */
#include "yard.h"

#include "profile/levels/level_info.h"
#include "scenes/effects/effects.h"
#include "scenes/game.h"
#include "scenes/shooter/on_foot.h"
#include "scenes/shooter/places/place.h"
#include "shooter/layers.h"
#include "shooter/tags.h"

using namespace engine;

namespace {

Game gameWithYard() {
    Game game = scenes::game();
    game.scenes.push_back({"Yard", [] {
                               scenes::addGround(scenes::Ground::Desert, {20, 20});
                               scenes::addOnFoot({});
                           }});
    return game;
}

} // namespace

Yard::Yard(Loadout loadout, const SavedValues& save, playtest::Options options)
    : Session(gameWithYard(), save, std::move(options)) {
    // These are statics and outlast a session, so each is set anew and no earlier test's choice
    // carries over.
    PlayerShooting::PISTOL = loadout.pistol;
    PlayerShooting::GUN = loadout.gun;
    PlayerShooting::SUPERGUN = loadout.heavy;
    LevelInfo::Stage1 = stageKind::Shooter;
    LevelInfo::arena.clear();
    scene::load("Yard");
    (*this)->frames(3);
    (*this)->press(Key::Back);
    // Comes last, so that sounds from the load and from the key press are forgotten too.
    forgetSounds();
}

Enemy& Yard::dummy(Vec2 position, float hitPoints, const std::string& name) {
    const Template recipe{name, [hitPoints](Object& enemy) {
                              const Template puff = scenes::effects::dustPuff();
                              enemy.setTag(tags::Enemy).setLayer(layers::enemies);
                              enemy.add<Collider>(Shape::circle(0.13f));
                              // Braces evaluate left to right, so the body, the child and the
                              // sprite exist before Enemy is added with references to them. The
                              // great mass and drag keep hits from shifting the dummy much. One
                              // puff serves for all seven effects.
                              const Enemy::Parts parts{enemy.add<Body>(Body::Settings{.mass = 1000, .drag = 10}),
                                                       enemy.addChild("Bleeding"),
                                                       enemy.add<Sprite>(),
                                                       puff,
                                                       puff,
                                                       puff,
                                                       puff,
                                                       puff,
                                                       puff,
                                                       puff};
                              enemy.add<Enemy>(Enemy::Stats{hitPoints, 0, 0}, parts);
                          }};
    return spawn(recipe, position).get<Enemy>();
}

Object& Yard::wall(Vec2 centre, Vec2 size) {
    return spawn({"Wall", [size](Object& solid) { scenes::makeSolid(solid, Shape::box(size)); }}, centre);
}

// The wait runs with the finger still down; the two frames after the release let the game take it
// in before the caller checks anything.
void Yard::hold(Vec2 point, double seconds) {
    (*this)->controls().fingerDown(Controls::mouse, point);
    (*this)->wait(seconds);
    (*this)->controls().fingerUp(Controls::mouse);
    (*this)->frames(2);
}
