#include "src/features/dungeon/scene/dwarf/controller.h"

#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/scene/dungeon_family_impl.h"
#include "src/features/dungeon/scene/dwarf/brain.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_scene_dungeon_dwarf {

bool controller::make_dwarf(float in_pos_x) {
  ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
  if (!enemy) return false;
  // The dwarf scene reserves dwarfs only while the level's count allows.
  enemy->make_reserved_items(false);
  ns_unit::unit* dwarf = enemy->make_reserved_item(true, false, in_pos_x);
  if (!dwarf) return false;
  ns_unit::unit_mgr::instance().battle_start(dwarf);
  return true;
}

bool controller::count_kill(const ns_unit::unit_dead_data& in_data) {
  ns_dungeon::dwarf::dungeon_dwarf_info_mgr& store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
  if (in_data.unit_index() == BOSS_UNIT_INDEX) {
    store.set_boss_kill_count(store.boss_kill_count() + 1);
  } else {
    store.set_normal_kill_count(store.normal_kill_count() + 1);
  }
  return true;
}

}  // namespace ns_scene_dungeon_dwarf

template class ns_scene_dungeon::controller_dungeon_family<ns_scene_dungeon_dwarf::scene_dungeon_dwarf>;
