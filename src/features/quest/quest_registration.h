// quest_registration: what the quest folder adds to the game: the quest table, the save kind QUEST with its part
// of the brief record (the quest reached) and the resets of the quests' record.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class quest_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
