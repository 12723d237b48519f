/*
 * Supplies the flame dungeon's parts of the shared line-up: the row of the info store's selected
 * level, a draw of bosses and a fixed final boss. The base class's make calls these and does the
 * queueing.
 */
#include "src/features/dungeon/team/util_make_reserved_dungeon_flame.h"

#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_data.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"

namespace ns_team {

std::shared_ptr<util_make_reserved_dungeon_run::index_list> util_make_reserved_dungeon_flame::get_normal_index_list(
    int in_count) const {
  // Without putting back, in_count cannot exceed the number of bosses in the table; beyond that
  // draw gives null and make queues nothing.
  return draw(ns_unit::monster::monster_enum::type::BOSS, in_count, false);
}

std::shared_ptr<const ns_dungeon::dungeon_run_data> util_make_reserved_dungeon_flame::get_data() const {
  return ns_dungeon::dungeon_mgr::instance().get_flame_data(ns_dungeon::flame::dungeon_flame_info_mgr::instance().select_lv());
}

ns_unit::monster::monster_enum::index util_make_reserved_dungeon_flame::get_boss_index() const {
  return ns_dungeon::dungeon_enum::DUNGEON_FLAME_BOSS_INDEX;
}

}  // namespace ns_team
