#pragma once

#include "playtest/autoplay/autoplay.h"
#include "playtest/autoplay/walk_grid.h"

namespace playtest {

/// Plays on foot. It knows the walls and the enemies, and the pick-ups that have been on the screen.
class ShooterPlayer : public Autoplayer {
public:
    /// What it wants of its hands in one frame.
    struct Intent {
        /// A unit vector, or zero to stand.
        engine::Vec2 walk;
        /// The trigger is down. For a weapon that needs a press for each shot, it comes up in between.
        bool fire = false;
        bool reload = false;
        bool layMine = false;
        /// The slot to take up, or 0.
        int slot = 0;
    };

    Intent decide();
    void play(Driver& driver) override;

private:
    void plan(engine::Vec2 hero);
    void noticeItems();
    bool wantsToLeave() const;
    std::optional<engine::Vec2> wayToItem(float within) const;
    std::optional<engine::Vec2> wayToNearest(std::string_view tag, float stopShort = 0) const;
    engine::Vec2 escape(engine::Vec2 hero, const std::vector<engine::Vec2>& threats) const;

    WalkGrid grid_;
    std::vector<engine::Ref<engine::Object>> seenItems_;
    std::optional<engine::Vec2> waypoint_;
    /// The waypoint leads to an enemy, and is of no use while one is in range.
    bool hunting_ = false;
    engine::Vec2 lastWalk_;
    float seconds_ = 0;
    float nextPlan_ = 0;
    float nextButton_ = 0;
    float nextMine_ = 0;
    float stepOutUntil_ = 0;
};

} // namespace playtest
