#pragma once

#include "engine/core/object.h"

/// Shows the English or the Russian one of two objects whenever `MainMenu::checkRus` asks for it.
/// It uses the request up, so a scene has only one; every other pair is a `rusifikator_mini`.
class rusifikator : public engine::Behaviour {
public:
    rusifikator(engine::Object& english, engine::Object& russian) : eng(english), rus(russian) {}

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Object> eng;
    engine::Ref<engine::Object> rus;
};
