#pragma once

#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "garage/storage/storage_items.h"

namespace Storage {

/// Redraws the storage whenever `Slot` differs from `SlotOld`, and keeps its counts current while it is open.
class Display : public engine::Behaviour {
public:
    struct Cell {
        const Item* item;
        engine::Ref<engine::Text> TextResNum;
        /// Shown while the item is selected.
        engine::Ref<engine::Object> active;
    };

    struct Parts {
        std::vector<Cell> cells;
        engine::Ref<engine::OverlayText> TextStorageName, TextStorageOpicanie;
        engine::Ref<engine::Object> BuyButton;
        engine::Ref<engine::Text> TextBuy, TextPrice, TextBuyNum, TextPriceNum;
        engine::Ref<engine::Object> iconMoneyPrice, iconBatteryPrice, iconPlayPrice;
    };

    explicit Display(Parts parts) : parts_(std::move(parts)) {}

private:
    void onStart() override;
    void onFrame() override;
    void writeCounts();
    void redraw();
    void drawOffer(const Offer& offer);

    Parts parts_;
};

} // namespace Storage
