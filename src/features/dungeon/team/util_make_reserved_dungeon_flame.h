// ns_team::util_make_reserved_dungeon_flame: the flame dungeon's enemy: the run of the flame level being
// played, count different bosses, then ELIA. The dungeon folder registers it as the flame scene's
// enemy maker.
#pragma once

#include "src/features/dungeon/team/util_make_reserved_dungeon_run.h"

namespace ns_team {

class util_make_reserved_dungeon_flame : public util_make_reserved_dungeon_run {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_dungeon_flame";

  ns_scene::scene_enum::index scene_index() const override { return ns_scene::scene_enum::index::DUNGEON_FLAME; }

  // in_count different bosses, drawn without putting back.
  std::shared_ptr<index_list> get_normal_index_list(int in_count) const override;

 protected:
  std::shared_ptr<const ns_dungeon::dungeon_run_data> get_data() const override;
  ns_unit::monster::monster_enum::index get_boss_index() const override;
};

}  // namespace ns_team
