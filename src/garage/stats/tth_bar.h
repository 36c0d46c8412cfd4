#pragma once

#include "engine/core/component.h"

/// Stretches its object to the share of a stat's cap that has been reached.
class tthBar : public engine::Behaviour {
public:
    static constexpr engine::Vec2 fullScale{74.30387f, 8.900007f};

    explicit tthBar(int shownStat) : stat(shownStat) {}

private:
    void onFrame() override;

    int stat;
};
