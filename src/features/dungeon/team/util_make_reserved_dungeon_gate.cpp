/*
 * Supplies the gate dungeon's parts of the shared line-up: the row of the info store's selected
 * level, a draw of normal monsters and a random final boss. The base class's make calls these and
 * does the queueing.
 */
#include "src/features/dungeon/team/util_make_reserved_dungeon_gate.h"

#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/gate/dungeon_gate_data.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"

namespace ns_team {

std::shared_ptr<util_make_reserved_dungeon_run::index_list> util_make_reserved_dungeon_gate::get_normal_index_list(
    int in_count) const {
  // Although kinds may repeat, draw still gives null when the table has fewer normal kinds than
  // in_count.
  return draw(ns_unit::monster::monster_enum::type::NORMAL, in_count, true);
}

std::shared_ptr<const ns_dungeon::dungeon_run_data> util_make_reserved_dungeon_gate::get_data() const {
  return ns_dungeon::dungeon_mgr::instance().get_gate_data(ns_dungeon::gate::dungeon_gate_info_mgr::instance().select_lv());
}

ns_unit::monster::monster_enum::index util_make_reserved_dungeon_gate::get_boss_index() const {
  return ns_unit::monster::monster_mgr::instance().get_random_boss_index();
}

}  // namespace ns_team
