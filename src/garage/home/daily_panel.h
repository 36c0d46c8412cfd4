#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "garage/control/garage_screen.h"

namespace DailyTasks {

constexpr engine::Rect claimZone{0.32f, 0.81f, 0.36f, 0.06f};

/// The main screen's panel, which leads through a day's three rewards: for coming, for the kills, and for an advert.
class Panel : public GarageScreen {
public:
    struct Parts {
        engine::Ref<engine::Object> PANEL;
        /// Takes the panel's place when there is nothing to claim.
        engine::Ref<engine::Object> arrow;
        engine::Ref<engine::Text> TextName, TextDescription, TextButton, TextNum;
        engine::Ref<engine::Object> iconMoneyCons, iconExpCons, iconBattery;
        engine::Ref<engine::Sprite> bar, button, outline, bg;
        engine::Color blue, green, orange;
    };

    explicit Panel(Parts parts);

private:
    struct Page;

    void onFrame() override;
    void onScreenGui() override;
    Page loginPage() const;
    Page taskPage() const;
    Page advertPage() const;
    void draw(const Page& page);
    void paint(engine::Color col);

    Parts parts_;
};

} // namespace DailyTasks
