/*
 * Stretches only the column by the screen's aspect; the row is already in world units.
 */
#include "garage/control/grid.h"

#include "engine/device/screen.h"

engine::Vec2 grid::worldPosition(float poz, float lev) {
    return {poz * columnStretch * engine::screen::aspect(), lev};
}
