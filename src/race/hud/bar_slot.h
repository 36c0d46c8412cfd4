#pragma once

#include "engine/core/object.h"

/// Stops a bar, or the strip behind it, at the end of its slot on the panel. The slot has room for the most that
/// any car's stats, paints and parts give; the collector's lone rockets, which add to the magazine as they fly, can
/// go beyond that, and then the bar fills the slot while the number beside it tells the rest.
class BarSlot : public engine::Behaviour {
public:
    /// The longest local x scale that the slot holds.
    explicit BarSlot(float longest) : longest_(longest) {}

private:
    // After the bars have been sized for the frame.
    void onLateFrame() override;

    float longest_;
};
