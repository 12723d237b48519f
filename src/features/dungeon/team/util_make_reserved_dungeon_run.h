// ns_team::util_make_reserved_dungeon_run: the line-up of a dungeon whose level row names a run of
// monsters (the flame and gate dungeons): monster_count - 1 normal monsters drawn by the dungeon,
// the first at the row's monster_lv and each next one monster_lv_add higher when that is
// positive, then the dungeon's boss at the level reached. Each dungeon says its scene, where its
// row comes from, how its monsters are drawn and which boss ends the run; it lines up the enemy.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/model/battle/objects/team/scene_team_maker.h"
#include "src/model/battle/unit/monster_enum.h"

namespace ns_dungeon {
class dungeon_run_data;
}  // namespace ns_dungeon

namespace ns_unit::monster {
class enemy_monster_list;
}  // namespace ns_unit::monster

namespace ns_team {

class util_make_reserved_dungeon_run : public scene_team_maker {
 public:
  using index_list = std::vector<ns_unit::monster::monster_enum::index>;

  team_enum::team_type team() const override { return team_enum::team_type::ENEMY_TEAM; }

  // False when the enemy's monster list is not its own, without the selected level's row, for a
  // monster_lv of 0 or less, for monster_count - 1 of 0 or less, or when the normal monsters
  // could not be drawn; otherwise the run is queued and true.
  bool make(team_abstract* in_team) override;
  // The run's count normal monsters, in the order they appear; null for a count of 0 or less or
  // when the monster table has too few to draw from.
  virtual std::shared_ptr<index_list> get_normal_index_list(int in_count) const = 0;

 protected:
  // The row of the level being played; null when it has none.
  virtual std::shared_ptr<const ns_dungeon::dungeon_run_data> get_data() const = 0;
  // The boss that ends the run.
  virtual ns_unit::monster::monster_enum::index get_boss_index() const = 0;
  // in_count monsters of the table's kind in_type, drawn at random, each put back for the next
  // draw or not; null for a count of 0 or less or when the table has too few of that kind.
  static std::shared_ptr<index_list> draw(ns_unit::monster::monster_enum::type in_type, int in_count, bool in_put_back);

 private:
  static void append(team_abstract* in_team, ns_unit::monster::enemy_monster_list* in_list,
                     ns_unit::monster::monster_enum::index in_index, std::int64_t in_lv);
};

}  // namespace ns_team
