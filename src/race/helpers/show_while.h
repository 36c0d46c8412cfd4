#pragma once

#include "engine/core/object.h"

/// Keeps another object on show exactly while a condition holds: a piece of art that only mirrors some state.
class ShowWhile : public engine::Behaviour {
public:
    ShowWhile(engine::Object& shown, std::function<bool()> condition) : shown_(shown), holds_(std::move(condition)) {}

private:
    void onStart() override { onLateFrame(); }
    void onLateFrame() override { shown_->setActive(holds_()); }

    engine::Ref<engine::Object> shown_;
    std::function<bool()> holds_;
};
