#pragma once

#include "engine/core/object.h"

/// Shows another object only while a condition holds. It looks in the GUI pass, where the garage changes screens.
class ShownWhile : public engine::Behaviour {
public:
    ShownWhile(engine::Object& shown, std::function<bool()> condition)
        : shown_(shown), condition_(std::move(condition)) {}

private:
    void onGui() override { shown_->setActive(condition_()); }

    engine::Ref<engine::Object> shown_;
    std::function<bool()> condition_;
};
