#include "src/features/dungeon/scene/dwarf/ui/hud.h"

#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/scene/hud_counter.h"

namespace ns_scene_dungeon_dwarf {

namespace {
ns_dungeon::dwarf::dungeon_dwarf_info_mgr& store() { return ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance(); }
}  // namespace

bool hud::set_stage_info() {
  const ns_dungeon::dungeon_mgr& mgr = ns_dungeon::dungeon_mgr::instance();
  return set_stage_info_internal(mgr.str_name(ns_dungeon::dungeon_enum::index::DWARF) + " " +
                                 mgr.str_lv(store().select_lv()));
}

bool hud::set_dungeon_info() {
  set_normal_kill_count(store().normal_kill_count());
  set_boss_kill_count(store().boss_kill_count());
  set_monster_remain_count(store().monster_remain_count());
  set_reward(store().reward_current().get());
  return true;
}

bool hud::set_normal_kill_count(int in_count) { return ns_scene_dungeon::set_counter(txt_normal_kill_.get(), in_count); }
bool hud::set_boss_kill_count(int in_count) { return ns_scene_dungeon::set_counter(txt_boss_kill_.get(), in_count); }
bool hud::set_monster_remain_count(int in_count) {
  return ns_scene_dungeon::set_counter(txt_monster_remain_.get(), in_count);
}

}  // namespace ns_scene_dungeon_dwarf
