// ns_team::util_make_reserved_dungeon_gate: the gate dungeon's enemy: the run of the gate level being
// played, normal monsters that may repeat, then a random boss. The dungeon folder registers it as
// the gate scene's enemy maker.
#pragma once

#include "src/features/dungeon/team/util_make_reserved_dungeon_run.h"

namespace ns_team {

class util_make_reserved_dungeon_gate : public util_make_reserved_dungeon_run {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_dungeon_gate";

  ns_scene::scene_enum::index scene_index() const override { return ns_scene::scene_enum::index::DUNGEON_GATE; }

  // in_count normal monsters, drawn with putting back (they may repeat).
  std::shared_ptr<index_list> get_normal_index_list(int in_count) const override;

 protected:
  std::shared_ptr<const ns_dungeon::dungeon_run_data> get_data() const override;
  ns_unit::monster::monster_enum::index get_boss_index() const override;
};

}  // namespace ns_team
