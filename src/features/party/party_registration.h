// party_registration: what the party folder adds to the game: the save kind PARTY (the player's
// parties and a loaded opponent's copy) and PARTY_SAVE (the saved parties), the save, load and
// name popups with their templates, the deploy choice's back key, and the resets of the parties
// of both sides, the saved parties and the half-made deploy choice.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class party_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
