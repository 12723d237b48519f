// ns_team::util_make_reserved_dungeon_dwarf: the dwarf dungeon's enemy: one dwarf per call while
// the run has dwarfs left to make, each a level higher by the level step than the one before, the
// dwarf king by its chance. The dungeon folder registers it as the dwarf scene's enemy maker.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/objects/team/scene_team_maker.h"

namespace ns_dungeon::dwarf {
class dungeon_dwarf_data;
}  // namespace ns_dungeon::dwarf

namespace ns_team {

class util_make_reserved_dungeon_dwarf : public scene_team_maker {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_dungeon_dwarf";

  ns_scene::scene_enum::index scene_index() const override { return ns_scene::scene_enum::index::DUNGEON_DWARF; }
  team_enum::team_type team() const override { return team_enum::team_type::ENEMY_TEAM; }

  // False when the enemy's monster list is not its own, when no dwarf is left to make, without the
  // selected level's row or when the dwarf's level is 0 or less. Otherwise the dwarf is queued
  // (when its record was made), the run's make count rises by one, and true.
  bool make(team_abstract* in_team) override;
  // monster_lv + k x monster_lv_add with k = monster_count - remaining (not below 0); -1 without a
  // row or with fewer than one remaining.
  static std::int64_t get_monster_lv(const ns_dungeon::dwarf::dungeon_dwarf_data* in_data, int in_remain_count);
};

}  // namespace ns_team
