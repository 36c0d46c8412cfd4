#pragma once

#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "garage/control/garage_screen.h"

/// The tiles of the level-set screen. They only write the choice; the level panel does the rest.
class SetTiles : public GarageScreen {
public:
    SetTiles();

private:
    void onScreenGui() override;
};

/// The tiles of the levels screen, and its hint for an empty tank.
class LevelTiles : public GarageScreen {
public:
    LevelTiles(engine::Object& hint, engine::Text& hintText);

private:
    void onScreenGui() override;

    engine::Ref<engine::Object> RefillGasoline;
    engine::Ref<engine::Text> textRefillGasoline;
};
