#pragma once

#include "support/session.h"

// What the tests of rough treatment share.

/// Each of these tests has a short form, and a long one that `SCRAPWAY_LONG_TESTS=1` chooses.
int shortOrLong(int inShortForm, int inLongForm);

/// Every level and car open, and the means to buy everything else. `changes` are laid over it.
engine::SavedValues richSave(const engine::SavedValues& changes = {});

/// The buttons of what is showing, but for the garage's corners. Each comes before the one that confirms it.
std::vector<engine::Rect> buttonsInView();

/// The first object that is at no real place, by name; empty when there is none.
std::string lostObject(Session& game);

/// Goes from wherever the game is to the garage's main screen, by touch alone.
testing::AssertionResult findsTheWayHome(Session& game);
