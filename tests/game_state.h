// The game state of the unit kinds and the growth features (their tables and the stores of
// both sides), back to empty: fixtures that touch it call reset_game_state when they start and end.
// Compiled once (game_state.cpp, in the library every area's tests link), not in every test.
#pragma once

void reset_game_state();
