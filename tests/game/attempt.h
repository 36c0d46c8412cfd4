#pragma once

#include "support/session.h"

/// From a level's first start screen, the autoplayer plays stage after stage. True when it has won them all.
/// Ends on the win or defeat screen, or in a stage that has dragged on for too long.
bool playToTheEnd(Session& game);

/// Presses whatever leads from where `playToTheEnd` stopped to the garage.
void returnToGarage(Session& game);
