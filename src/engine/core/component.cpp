/*
 * Keeps a component's life in step with its object and its own switches: each change here ends in
 * `refreshLife`, which works out anew whether the component is live.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshLife();
}

void Component::remove() {
    if (removed_)
        return;
    removed_ = true;
    World::get().doom(*this);
    refreshLife();
}

void Component::refreshLife() {
    if (!awake_ && object_->built_ && object_->active_ && !removed_) {
        // Set before the call, so that a refresh from within `onWake` cannot wake it twice.
        awake_ = true;
        onWake();
    }
    const bool live = awake_ && enabled_ && object_->active_ && !removed_;
    if (live == live_)
        return;
    live_ = live;
    onLifeChanged();
    if (!live)
        return onDisable();
    if (!started_)
        World::get().queueStart(*this);
    onEnable();
}

} // namespace engine
