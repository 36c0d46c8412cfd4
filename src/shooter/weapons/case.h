#pragma once

#include "engine/core/component.h"

/// A spent case: it is thrown along its right axis, comes to rest and vanishes.
class Case : public engine::Behaviour {
public:
    struct Flight {
        float lifetime;
        /// The shortest flight, in seconds; it may last up to twice as long.
        float flytime;
        /// The force that throws it.
        float speed;
    };

    explicit Case(Flight flight) : flight_(flight) {}

private:
    void onStart() override;
    void onFrame() override;

    Flight flight_;
};
