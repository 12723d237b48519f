// ns_scene_dungeon::hud_line<Store, Dungeon>: the HUD of a dungeon whose run is a line of monsters
// ending in a boss (flame, gate): "<dungeon> <level>", the monsters killed and left and the run's
// reward so far from the dungeon's store, rewritten whenever its run counters change.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/scene/hud_counter.h"
#include "src/features/dungeon/scene/ui/hud_dungeon.h"

namespace ns_scene_dungeon {

template <class Store, ns_dungeon::dungeon_enum::index Dungeon>
class hud_line : public hud_dungeon {
 public:
  bool set_stage_info() override {
    const ns_dungeon::dungeon_mgr& mgr = ns_dungeon::dungeon_mgr::instance();
    return set_stage_info_internal(mgr.str_name(Dungeon) + " " + mgr.str_lv(Store::instance().select_lv()));
  }
  bool set_dungeon_info() override {
    const Store& store = Store::instance();
    set_monster_kill_count(store.total_kill_count());
    set_monster_remain_count(store.monster_remain_count());
    set_reward(store.reward_current().get());
    return true;
  }
  bool set_monster_kill_count(int in_count) { return set_counter(txt_monster_kill_.get(), in_count); }
  bool set_monster_remain_count(int in_count) { return set_counter(txt_monster_remain_.get(), in_count); }

  // Template data.
  void set_txt_monster_kill(engine::ui::text* in_txt) { txt_monster_kill_ = in_txt; }
  void set_txt_monster_remain(engine::ui::text* in_txt) { txt_monster_remain_ = in_txt; }

 private:
  engine::ref<engine::ui::text> txt_monster_kill_;
  engine::ref<engine::ui::text> txt_monster_remain_;
};

}  // namespace ns_scene_dungeon
