/*
 * Sorts the gate run's kills into the two counters of the gate store and compiles the shared
 * controller for this scene.
 */
#include "src/features/dungeon/scene/gate/controller.h"

#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/scene/dungeon_family_impl.h"
#include "src/features/dungeon/scene/gate/brain.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_scene_dungeon_gate {

bool controller::count_kill(const ns_unit::unit_dead_data& in_data) {
  ns_dungeon::gate::dungeon_gate_info_mgr& store = ns_dungeon::gate::dungeon_gate_info_mgr::instance();
  // One death raises exactly one counter: after 3 normal kills and no boss kill, a boss death
  // leaves 3 and 1.
  if (ns_unit::unit_mgr::instance().is_boss(in_data.unit_type(), in_data.unit_index())) {
    store.set_boss_kill_count(store.boss_kill_count() + 1);
  } else {
    store.set_normal_kill_count(store.normal_kill_count() + 1);
  }
  return true;
}
}  // namespace ns_scene_dungeon_gate

template class ns_scene_dungeon::controller_dungeon_family<ns_scene_dungeon_gate::scene_dungeon_gate>;
