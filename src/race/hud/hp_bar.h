#pragma once

#include "engine/engine.h"

#include <algorithm>

/// The health bar. It also gives hit points back, and tints the screen after a hit.
class HPBar : public engine::Behaviour {
public:
    /// Seconds left of the red flash of a hit, and of the green one of a repair.
    static inline float& damagetime = engine::shared(0.f);
    static inline float& greentime = engine::shared(0.f);
    /// The bar's colour.
    static inline float& R = engine::shared(0.f);
    static inline float& G = engine::shared(1.f);
    static inline float& B = engine::shared(0.f);

    struct Parts {
        /// Both take the bar's colour.
        engine::Ref<engine::Sprite> sprite1, sprite2;
        /// The strip behind the bar, and the bar of the health that is on its way back.
        engine::Ref<engine::Object> statik, meleeBar;
        engine::Picture bloodscreen;
        /// Signs: healing, a repair kit, the better kit of the truck, and auto repair.
        engine::Ref<engine::Object> arrowup, hpbonus, Krazhpbonus, reginfo;
    };

    explicit HPBar(const Parts& given) : parts_(given) {}

    /// The local scale of a bar that stands for so many hit points.
    static engine::Vec2 scaleFor(float hitPoints, float height = 3) {
        return {0.4f * std::max(hitPoints, 0.f), height};
    }

private:
    void onStart() override;
    void onFrame() override;
    void onGui() override;

    void flash();
    /// True during the pulse that follows each healed point.
    bool autoRepair();
    void giveBackMeleeDamage();

    Parts parts_;
    /// Seconds gathered towards the next point of auto repair, and left until the next point given back.
    float regentimer = 0;
    float meleeRegentimer = 0;
};
