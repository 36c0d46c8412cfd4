#pragma once

#include "engine/draw/sprite.h"

/// Tints the fuel icon on its object by how full the tank is: red when it will not cover a start.
class petrol : public engine::Behaviour {
public:
    /// The icon is on a level screen, not in the garage.
    bool OnLevel = false;
    /// On a level screen: stay faint unless the fuel is short.
    bool colorRed = false;

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Sprite> PetrolIcon;
};
