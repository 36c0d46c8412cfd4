/*
 * Turns the tables of a Place into objects under one root. `buildPlace` hands each table to a
 * Builder, whose overloads of `add` handle one kind of row each. They share one dice with a fixed
 * seed, so the result depends on the order of the calls and on how many rolls each row uses.
 */
#include "scenes/shooter/places/place.h"

#include "engine/engine.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "scenes/shooter/places/outline.h"
#include "shooter/enemies/spawner_point.h"
#include "shooter/layers.h"
#include "shooter/tags.h"

#include <algorithm>
#include <random>

using namespace engine;

namespace scenes {
namespace {

/// An enemy that comes up in a puff of earth.
Template climbingOut(Foe kind) {
    Template recipe = foe(kind);
    // The capture takes the old build step out before the new one is assigned, so the wrapper
    // calls the original and not itself.
    recipe.build = [build = std::move(recipe.build)](Object& enemy) {
        build(enemy);
        enemy.addChild(effects::dustPuff()).setOrder(order::effects - order::actors);
    };
    return recipe;
}

class Builder {
public:
    Builder(Object& root, const Place& place) : root_(root), place_(place) {}

    void add(const Place::Patch& patch) {
        layPatch(root_.addChild("Patch", patch.centre, patch.angle), patch.surface, patch.size);
    }

    // The loop starts at the second corner, so a list with one corner or none builds nothing.
    void add(const Place::Wall& wall) {
        for (std::size_t n = 1; n < wall.corners.size(); ++n)
            addWall(root_, wall.kind, wall.corners[n - 1], wall.corners[n]);
    }

    void add(const Place::Props& props) {
        for (const auto& spot : props.spots)
            addProp(root_, props.prop, {spot.x, spot.y}, spot.angle, spot.scale);
    }

    void add(const Place::Scatter& scatter) {
        const auto& [low, high] = scatter.area;
        for (int n = 0; n < scatter.count; ++n) {
            // Braces fix the order of the rolls, x before y.
            const Vec2 spot{roll(low.x, high.x), roll(low.y, high.y)};
            if (!keepsOffPaving(scatter.prop) || !paved(spot, 0.2f))
                strew(scatter.prop, spot);
        }
    }

    void add(const Place::Surroundings& around) {
        // An empty mix has nothing to draw from, and the remainder by its size in `addRing` would
        // divide by zero.
        if (around.mix.empty())
            return;
        addRing(grown(around.field, 1.8f), around.mix);
        addRing(grown(around.field, 0.9f), around.mix);
    }

    void addRing(Bounds ring, const std::vector<Prop>& mix) {
        const auto outline = outlineOf(ring);
        // The outline repeats its first corner at the end, so this covers all four sides.
        for (std::size_t side = 1; side < outline.size(); ++side) {
            const Vec2 along = outline[side] - outline[side - 1];
            // The step is rolled anew each time and averages 0.9, so a side of 27.6 gets about 31
            // spots before the paved ones are left out.
            for (float at = 0; at < along.length(); at += roll(0.6f, 1.2f)) {
                const Vec2 spot =
                    outline[side - 1] + along.normalized() * at + Vec2{roll(-0.2f, 0.2f), roll(-0.2f, 0.2f)};
                if (!paved(spot, 0.45f))
                    strew(mix[dice_() % mix.size()], spot);
            }
        }
    }

    void add(const Place::Things& things) {
        for (Vec2 spot : things.spots) {
            Object& thing = root_.addChild(things.recipe, spot);
            // The tag comes from the recipe, so it can be asked for only once the thing is built.
            if (thing.hasTag(tags::Enemy))
                thing.setLocalAngle(roll(0, 360));
        }
    }

    void add(const Place::Wave& wave) {
        Object* trigger = nullptr;
        // An area of no size leaves `trigger` null. Otherwise all the sources of the wave share
        // one trigger.
        if (!wave.trigger.size().isZero()) {
            trigger = &root_.addChild("Trigger", wave.trigger.centre()).setTag(tags::Trigger).setLayer(layers::pickups);
            trigger->add<Collider>(Shape::box(wave.trigger.size()), Contact::Trigger);
        }
        for (const Place::Source& source : wave.sources) {
            addScenery(root_, Prop::Burrow, source.position);
            Object& object = root_.addChild("SpawnerPoint", source.position, roll(0, 360)).setTag(tags::SpawnerPoint);
            auto& point = object.add<SpawnerPoint>(climbingOut(source.kind), climbingOut(source.rare));
            // These are set after the component is made, so its constructor cannot see them.
            point.trigger = trigger;
            point.delay = source.delay;
            point.spawn_time = source.interval;
            point.limit = source.count;
            point.maxAlive = source.maxAlive;
        }
    }

    // Takes a whole table and lets the type of its rows pick the overload. `surroundings` is a
    // single value and goes straight to its own.
    template <class T>
    void add(const std::vector<T>& rows) {
        for (const T& row : rows)
            add(row);
    }

private:
    // The fraction has 10000 steps and stops at 0.9999, so `to` itself is not reached: a roll from
    // 0 to 360 ends at 359.964.
    float roll(float from, float to) { return blend(from, to, static_cast<float>(dice_() % 10000) / 10000); }

    void strew(Prop prop, Vec2 spot) {
        // Rolled in its own statement, so it comes before the scale. As two arguments of one call,
        // their order would be up to the compiler.
        const float angle = roll(0, 360);
        addScenery(root_, prop, spot, angle, roll(0.75f, 1.15f));
    }

    // A patch may be turned, so the spot is moved into the patch's own frame and tested against a
    // straight box. For a patch at {0, -5.2} of size {1.9, 7.6} and a margin of 0.2, the spot {1,
    // -6} becomes {1, -0.8}, inside the box of 1.15 by 4 each way.
    bool paved(Vec2 spot, float margin) const {
        const auto onRoad = [&](Bounds road) { return grown(road, margin).contains(spot); };
        const auto onPaving = [&](const Place::Patch& patch) {
            const Bounds box = grown({-patch.size / 2, patch.size / 2}, margin);
            return isPaving(patch.surface) && box.contains((spot - patch.centre).rotated(-patch.angle));
        };
        return std::ranges::any_of(place_.roads, onRoad) || std::ranges::any_of(place_.patches, onPaving);
    }

    Object& root_;
    // Only referred to, so the Place has to outlive the Builder, as it does within `buildPlace`.
    const Place& place_;
    /// Not the game's random source: a place looks the same on every visit.
    std::minstd_rand dice_;
};

} // namespace

Object& buildPlace(std::string_view name, const Place& place) {
    Object& root = create(name);
    Builder builder(root, place);
    // Scatter, surroundings, things and waves draw from the shared dice in this order. Swapping
    // them, or adding a roll to an early one, changes the look of what follows.
    builder.add(place.patches);
    builder.add(place.scatter);
    builder.add(place.surroundings);
    builder.add(place.props);
    builder.add(place.walls);
    builder.add(place.things);
    builder.add(place.waves);
    return root;
}

} // namespace scenes
