#pragma once

#include "engine/core/object.h"

/// Shows the English or the Russian one of two objects, as the language setting says.
class rusifikator_mini : public engine::Behaviour {
public:
    rusifikator_mini(engine::Object& english, engine::Object& russian) : e(english), r(russian) {}

private:
    // A pair shown in the middle of a frame must not wait for the next one.
    void onStart() override { onFrame(); }
    void onFrame() override;

    engine::Ref<engine::Object> e;
    engine::Ref<engine::Object> r;
};
