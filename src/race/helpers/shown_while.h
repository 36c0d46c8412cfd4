#pragma once

#include "engine/core/object.h"

/// Shows another object only while a condition holds. It looks in the GUI pass, where screens change.
class ShownWhile : public engine::Behaviour {
public:
    ShownWhile(engine::Object& shown, std::function<bool()> condition)
        : shown_(shown), condition_(std::move(condition)) {}

private:
    void onStart() override { onGui(); }
    void onGui() override { shown_->setActive(condition_()); }

    engine::Ref<engine::Object> shown_;
    std::function<bool()> condition_;
};
