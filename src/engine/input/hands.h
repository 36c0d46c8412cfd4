#pragma once

#include "engine/core/service.h"
#include "engine/input/controls.h"

#include <bitset>
#include <set>
#include <vector>

namespace engine {

/// Queues what the player does, and shows it to the game a frame at a time.
class Hands : public Service<Hands>, public Controls {
public:
    /// What the GUI needs to know of a finger, beyond its `Touch`.
    struct Finger {
        Touch touch;
        Vec2 landedAt;
        /// Its movement has been reported up to here.
        Vec2 reportedAt;
        bool canPress = true;
    };

    void fingerDown(int id, Vec2 position) override;
    void fingerMove(int id, Vec2 position) override;
    void fingerUp(int id) override;
    void fingerCancel(int id) override;
    bool fingerIsDown(int id) const override { return down_.contains(id); }
    void setKey(Key key, bool down) override;
    void liftAll() override;

    void beginFrame();

    const std::vector<Finger>& fingers() const { return fingers_; }
    std::span<const Touch> touches() const { return touches_; }
    const Finger* finger(int id) const;
    bool held(Key key) const { return held_[static_cast<std::size_t>(key)]; }
    bool pressed(Key key) const { return pressed_[static_cast<std::size_t>(key)]; }
    Vec2 pointer() const { return pointer_; }

    void standIn(Key key, Vec2 position) { standIns_.push_back({key, position}); }
    void forgetStandIns() { standIns_.clear(); }

private:
    static constexpr std::size_t keyCount = 512;

    struct FingerEvent {
        enum class Kind { Down, Move, Up, Cancel } kind;
        int id;
        Vec2 position;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct StandIn {
        Key key;
        Vec2 position;
    };

    Finger* find(int id);
    /// False when the event has to wait for the next frame.
    bool apply(const FingerEvent& event);
    void applyFingerEvents();
    void applyKeyEvents();
    void moveStandIns();

    std::vector<FingerEvent> fingerEvents_;
    std::vector<KeyEvent> keyEvents_;
    /// Counting the events that still wait.
    std::set<int> down_;

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::bitset<keyCount> held_;
    std::bitset<keyCount> pressed_;
    std::vector<StandIn> standIns_;
    Vec2 pointer_{0.5f, 0.5f};
};

/// Between the two ways of giving a screen point: y from the top, and y from the bottom.
constexpr Vec2 flipped(Vec2 point) {
    return {point.x, 1 - point.y};
}

} // namespace engine
