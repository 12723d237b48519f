/*
 * Queues the one monster of the selected level. The level number picks both the data row and the
 * monster's kind, while the monster's own level comes from the row. Each lookup is checked before
 * the team is touched.
 */
#include "src/features/dungeon/team/util_make_reserved_dungeon_vorun.h"

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/monster/enemy_monster_list.h"
#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_data.h"

namespace ns_team {

bool util_make_reserved_dungeon_vorun::make(team_abstract* in_team) {
  if (!in_team) return false;
  auto* list = dynamic_cast<ns_unit::monster::enemy_monster_list*>(in_team->monster_list());
  if (!list) return false;
  const ns_dungeon::dungeon_mgr& dungeons = ns_dungeon::dungeon_mgr::instance();
  // This is the dungeon's level, not the monster's: it is only a key for the two lookups below.
  const int lv = dungeons.get_select_lv(ns_dungeon::dungeon_enum::index::VORUN);
  const auto row = dungeons.get_vorun_data(lv);
  if (!row || row->monster_lv() <= 0) return false;
  const auto monster = dungeons.get_vorun_monster_index(lv);
  if (monster == ns_unit::monster::monster_enum::index::NONE) return false;
  auto data = list->make_normal_data(monster, row->monster_lv(), -1);
  if (!data) return false;
  // The team's answer is passed on, so true means the monster was really queued.
  return in_team->add_make_reserved_item(std::move(data));
}

}  // namespace ns_team
