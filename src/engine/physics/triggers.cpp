/*
 * Finds, once a step, which colliders each trigger overlaps or passed on its way. `findContacts`
 * first brings the triggers to their bodies' poses, then sweeps each one along its path since the
 * last sweep, and hands the meetings over in the order they happened. Two things carry over
 * between steps: `touching_`, which tells a new contact from a lasting one, and each collider's
 * `pathStart_`, where its next sweep begins.
 */
#include "engine/physics/triggers.h"

#include "engine/physics/simulation.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Bounds the overlap tests made for one pair, however long the path.
constexpr int mostSamples = 128;

b2AABB boxAt(const Collider::Placed& placed, Vec2 shift = {}) {
    b2AABB box;
    placed.shape->ComputeAABB(&box, {placed.pose.p + toBox2d(shift), placed.pose.q}, 0);
    return box;
}

bool overlapAt(const Collider::Placed& trigger, Vec2 shift, const Collider::Placed& other) {
    const b2Transform pose(trigger.pose.p + toBox2d(shift), trigger.pose.q);
    return b2TestOverlap(trigger.shape, 0, other.shape, 0, pose, other.currentPose());
}

/// The trigger is tried along its path at steps of its own width, which leaves no gap for a wall to slip through.
std::optional<float> firstOverlap(const Collider::Placed& trigger, Vec2 path, bool fromStart,
                                  const Collider::Placed& other) {
    // A path of 5 with a girth of 2 gives floor(2.5) + 1 = 3 samples, about 1.67 apart. A zero
    // path gives one.
    const int samples = std::min(floorToInt(path.length() / trigger.girth) + 1, mostSamples);
    // Sample 0 is the start of the path. Later sweeps skip it, because the sweep before ended
    // there, and without a path it would be the same place as sample 1.
    for (int n = fromStart && !path.isZero() ? 0 : 1; n <= samples; ++n) {
        const float share = static_cast<float>(n) / static_cast<float>(samples);
        // The pose is already that of the path's end, so samples are shifted backwards: share 1/3
        // lies two thirds of the path behind, and share 1 is the present place.
        if (overlapAt(trigger, path * (share - 1), other))
            return share;
    }
    return std::nullopt;
}

bool related(const Collider& first, const Collider& second) {
    // Two colliders without a body are not related by that alone, hence the check that there is
    // one.
    const Ref<Body>& body = first.placed()->body;
    return &first.object() == &second.object() || (body && body == second.placed()->body);
}

} // namespace

void Triggers::add(Collider& trigger) {
    Collider::Placed& placed = *trigger.placed();
    placed.proxy = tree_.CreateProxy(boxAt(placed), &trigger);
    all_.push_back(&trigger);
    // Bits are only added until the last trigger goes, so a set bit means that a trigger may be on
    // the layer, not that one is.
    layers_ |= 1u << placed.layer;
}

void Triggers::move(Collider& trigger, const b2Transform& pose) {
    Collider::Placed& placed = *trigger.placed();
    placed.pose = pose;
    tree_.MoveProxy(placed.proxy, boxAt(placed), {0, 0});
}

void Triggers::remove(Collider& trigger) {
    tree_.DestroyProxy(trigger.placed()->proxy);
    std::erase(all_, &trigger);
    if (all_.empty())
        layers_ = 0;
}

void Triggers::findContacts(Simulation& simulation) {
    // All triggers move before any is swept, since they also look for each other in the tree.
    for (Collider* trigger : all_)
        if (const Body* body = trigger->placed()->body.get())
            move(*trigger, body->body_->GetTransform());

    meetings_.clear();
    for (Collider* trigger : all_)
        sweep(*trigger, simulation);

    // Two triggers find each other twice.
    std::ranges::stable_sort(meetings_, {}, [](const Meeting& m) { return std::pair(m.pair, m.when); });
    // Within a pair the earliest meeting sorts first and is the one kept: of 0.25 and 0.5, 0.25
    // stays.
    meetings_.erase(std::ranges::unique(meetings_, {}, &Meeting::pair).begin(), meetings_.end());
    touching_.clear();
    // Copied while the meetings are still in pair order, because the next step's binary search
    // needs `touching_` sorted. The sort by time below would spoil that.
    std::ranges::transform(meetings_, std::back_inserter(touching_), &Meeting::pair);

    // A shot meets the wall before the enemy behind it.
    std::ranges::stable_sort(meetings_, {}, &Meeting::when);
    for (const Meeting& meeting : meetings_)
        simulation.contacts.addTrigger(*meeting.trigger, *meeting.other, meeting.begins);
}

void Triggers::sweep(Collider& trigger, const Simulation& simulation) {
    const Collider::Placed& placed = *trigger.placed();
    const Vec2 position = trigger.object().position();
    const Vec2 path = position - trigger.pathStart_.value_or(position);
    // True only for the first sweep after the flag was cleared, when nothing has yet been tested
    // at the path's start.
    const bool fromStart = !std::exchange(trigger.pathStartTested_, true);
    trigger.pathStart_ = position;

    b2AABB reach = boxAt(placed);
    // The box around both ends also covers everything between them. It only picks candidates; the
    // samples decide.
    if (!path.isZero())
        reach.Combine(boxAt(placed, -path));

    simulation.near(reach, simulation.layersMeeting(placed.layer), [&](Collider& other) {
        // A pair dropped here is not noted as touching either, so if a listener turns up later the
        // contact begins then.
        if (related(trigger, other) || !Contacts::triggerHeard(trigger, other))
            return;
        // The smaller id goes first, so both triggers of a pair build the same key: 9 meeting 4
        // and 4 meeting 9 both give (4, 9).
        const Pair pair = std::minmax(placed.id, other.placed()->id);
        // `touching_` still holds the last step's pairs during all sweeps. A lasting pair is then
        // tested only in the present place, so its `when` is 1 and it sorts after meetings made
        // earlier on a path.
        const bool begins = !std::ranges::binary_search(touching_, pair);
        // A contact that has begun lasts only while the two still overlap.
        if (const auto when = firstOverlap(placed, begins ? path : Vec2{}, fromStart, *other.placed()))
            meetings_.push_back({pair, &trigger, &other, *when, begins});
    });
}

} // namespace engine
