// ns_team::util_make_reserved_dungeon_gate: the gate dungeon's enemy: the run of the gate level being
// played, normal monsters that may repeat, then a random boss. Owned by util_make_reserved_enemy.
#pragma once

#include "src/model/battle/objects/team/util_make_reserved_dungeon_run.h"

namespace ns_team {

class util_make_reserved_dungeon_gate : public util_make_reserved_dungeon_run {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_dungeon_gate";

  // in_count normal monsters, drawn with putting back (they may repeat).
  std::shared_ptr<index_list> get_normal_index_list(int in_count) const override;

 protected:
  std::shared_ptr<const ns_dungeon::dungeon_run_data> get_data() const override;
  ns_unit::monster::monster_enum::index get_boss_index() const override;
};

}  // namespace ns_team
