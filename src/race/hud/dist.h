#pragma once

#include "engine/engine.h"

/// Puts the finish line's holder in its place and measures the way to it.
class Dist : public engine::Behaviour {
public:
    /// Tens of units to the finish or, in the endless challenge, from the start.
    static inline int& FinDist = engine::shared(0);

    explicit Dist(engine::Object& finishLine) : FinishLine(finishLine) {}

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Object> Cam;
    engine::Ref<engine::Object> FinishLine;
};
