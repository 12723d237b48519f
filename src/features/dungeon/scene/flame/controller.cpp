#include "src/features/dungeon/scene/flame/controller.h"

#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/scene/dungeon_family_impl.h"
#include "src/features/dungeon/scene/flame/brain.h"

namespace ns_scene_dungeon_flame {

bool controller::count_kill(const ns_unit::unit_dead_data& in_data) {
  ns_dungeon::flame::dungeon_flame_info_mgr& store = ns_dungeon::flame::dungeon_flame_info_mgr::instance();
  if (in_data.unit_index() == BOSS_UNIT_INDEX) {
    store.set_boss_kill_count(store.boss_kill_count() + 1);
  } else {
    store.set_normal_kill_count(store.normal_kill_count() + 1);
  }
  return true;
}
}  // namespace ns_scene_dungeon_flame

template class ns_scene_dungeon::controller_dungeon_family<ns_scene_dungeon_flame::scene_dungeon_flame>;
