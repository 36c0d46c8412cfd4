#pragma once

#include "support/session.h"

// What a sensible player does in the garage between levels: by touch, going by the screen and the saved keys.

/// The total that the level sets screen shows.
int readStars(Session& game);

void claimDailyRewards(Session& game);
/// Picks a car from the list, spends its stat points, and buys the parts that it has the experience and money for.
void tuneCar(Session& game, int car);
/// Buys the next better main gun, if the stars and the money allow.
void buyGun(Session& game, int stars);
