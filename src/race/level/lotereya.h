#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"

#include <array>

/// Opens the collected supply boxes, one a frame. A box opens a paint of the current car for sale, or gives a small
/// prize when the paint that it drew is open already.
class Lotereya : public engine::Behaviour {
public:
    static constexpr int firstPaint = 2;
    static constexpr int paints = 6;

    /// What is shown for each prize. A notice hides itself.
    struct Notices {
        /// Paints 2 to 7.
        std::array<engine::Ref<engine::Object>, paints> p;
        engine::Ref<engine::Object> money, regen, battery;
    };

    static constexpr int moneyPrize = 100;
    static constexpr int regenPrize = 30;
    static constexpr int batteryPrize = 3;

    explicit Lotereya(const Notices& shown) : notices(shown) {}

    /// Boxes waiting to be opened.
    static inline int& lots = engine::shared(0);

private:
    void onFrame() override;
    /// The prize behind `notices.p[k]`.
    void P(int k);
    /// The prize for a paint that is open already.
    void OLD();

    Notices notices;
};
