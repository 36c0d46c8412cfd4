#pragma once

#include "engine/core/component.h"

/// The backing plate of a booster counter. Its scale is 5 high, and 3 wide for each digit of the count.
class plasticfon : public engine::Behaviour {
public:
    enum Booster { bon4, bon5 };

    explicit plasticfon(Booster which) : counted(which) {}

private:
    void onFrame() override;

    Booster counted;
};
