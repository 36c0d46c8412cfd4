#include "scenes/race/road.h"

#include "race/hud/dist.h"
#include "race/road/finish.h"
#include "race/road/level_generator.h"
#include "race/road/movers.h"
#include "scenes/kit/road_pictures.h"
#include "scenes/kit/style.h"
#include "scenes/race/layers.h"

using namespace engine;

namespace scenes {
namespace {

constexpr float roadWidth = 4;
/// From the centre line to an edge, before the road's border offset.
constexpr float edgeDistance = 1.85f;
/// Edges reach well past both ends of the screen, to where traffic appears.
constexpr Vec2 edgeSize{2, 24};

constexpr int vergeProps = 13;
constexpr int surfaceMarks = 3;

// In the borders' holder +x is the right of the screen and +y the way ahead; `side` is -1 on the left.

Object& addBorder(Object& holder, std::string_view name, float side) {
    Object& pivot = holder.addChild(name);
    Object& edge = pivot.addChild("Road edge", {side * (edgeDistance + edgeSize.x / 2), 0}).setLayer(raceLayer::edges);
    // A stray round ends in the verge.
    edge.setTag("Wall").add<Collider>(Shape::box(edgeSize)).setFriction(0);
    return pivot;
}

void addDangerZone(Object& holder, float side) {
    Object& zone = holder.addChild("Dangerzone", {side * safeHalfWidth(), 0}).setLayer(raceLayer::pickUps);
    zone.add<Collider>(Shape::box(edgeSize, {side * edgeSize.x / 2, 0}), Contact::Trigger);

    constexpr Vec2 stripe{0.5f, 8};
    Object& warning = zone.addChild("Stripes").setLocalScale({-side, 1}).setOrder(order::props + 50);
    Sprite& sprite = warning.add<Sprite>("race/track/danger", stripe);
    sprite.pivot = {0.98f, 0.5f};
    sprite.textureScale = {1, 4};
    // It lights up only as the car comes near, so that the scenery is not always striped red.
    warning.add<Animator>().addState("warn", [&sprite, &zone, car = Ref<Object>()](float) mutable {
        if (!car)
            car = requireNamed("Car");
        sprite.color.a = clamp01((0.62f - std::abs(zone.y() - car->y())) / 0.32f);
        sprite.setEnabled(sprite.color.a > 0);
    });
}

/// The rubber that the car leaves as it pulls away.
void addLaunchMarks(Object& camera) {
    Object& marks = camera.addChild("Launch marks", {-1, 0}).setOrder(order::decals - 50);
    marks.add<Sprite>();
    marks.add<RoadSet>("race/roadside/skid");
    marks.add<povorot>(-90.f);
    marks.add<RoadDestroy>();
}

void scatter(std::string_view name, int count, const std::vector<PropKind>& kinds) {
    for (int i = 0; i < count; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        Object& prop = create(name, {along * RoadsideProp::stretch, 0}, -90);
        prop.add<Sprite>();
        prop.add<RoadsideProp>(kinds);
    }
}

} // namespace

float safeHalfWidth() {
    // The widest roads run off the screen, and their verges begin sooner.
    return std::min(edgeDistance - LevelGenerator::borderOffset() - 0.04f, 1.84f);
}

void addRoad(Object& camera, const RoadScenery& scenery) {
    Object& holder = camera.addChild("Borders", {}, -90);
    Object& left = addBorder(holder, "BorderL", -1);
    Object& right = addBorder(holder, "BorderR", 1);
    addDangerZone(holder, -1);
    addDangerZone(holder, 1);

    const RoadTextures textures{.americanhighway = roadPicture::americanhighway,
                                .greenroad = roadPicture::greenroad,
                                .dustyroad = roadPicture::dustyroad,
                                .autobahn = roadPicture::autobahn,
                                .offroad = roadPicture::offroad,
                                .redrock = roadPicture::redrock,
                                .saltdesert = roadPicture::saltdesert,
                                .snowcovered = roadPicture::snowcovered};
    Object& strip = camera.addChild("Road strip").setOrder(order::ground);
    strip.add<Sprite>(textures.greenroad, Vec2{LevelGenerator::stripLength, roadWidth});
    strip.add<LevelGenerator>(left, right, textures);

    addLaunchMarks(camera);
    scatter("Scenery", vergeProps, scenery.verge);
    scatter("Marking", surfaceMarks, scenery.surface);
}

void addFinish() {
    Object& holder = create("Distance");
    Object& line = holder.addChild("Chequers", {}, -90).setOrder(order::decals);
    line.add<Sprite>("race/track/finish", Vec2{2 * safeHalfWidth()});
    // Crossing destroys only this, and leaves the paint on the road.
    Object& gate = line.addChild("Finish").setLayer(raceLayer::pickUps);
    gate.add<Collider>(Shape::box({2 * roadWidth, 0.5f}), Contact::Trigger);
    gate.add<Finish>();

    holder.add<Dist>(line);
    holder.add<Parent>(true);
}

} // namespace scenes
