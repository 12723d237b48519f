// ns_unit::soldier::soldier_mgr: the soldier facade: table lookups and pictures, the rules of
// level-ups, awakenings and grow-all, the sorted lists and the soldiers' team-wide buffs (each an
// owned utility it forwards to), and the events the soldier screens listen to. Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/battle/unit/soldier/soldier_data.h"
#include "src/battle/unit/soldier/soldier_info.h"
#include "src/battle/unit/soldier/util_awakening.h"
#include "src/battle/unit/soldier/util_global_buff.h"
#include "src/battle/unit/soldier/util_grow.h"
#include "src/battle/unit/soldier/util_levelup.h"
#include "src/battle/unit/soldier/util_sort.h"
#include "src/core/event.h"
#include "src/core/game/scene_enum.h"
#include "src/core/game/team_enum.h"

namespace ns_unit::soldier {

class soldier_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_mgr";
  static constexpr const char* UI_PATH = "prefab/unit/soldier/ui/{0}";

  static soldier_mgr& instance();
  // Fresh utilities (no scene built).
  void init();

  ns_custom::event<void()> event_overview_close;
  // A soldier changed (NONE: every soldier).
  ns_custom::event<void(soldier_enum::index)> event_refresh;
  // Raises refresh now when direct, else one frame later (a later request in the same frame
  // replaces the index); false when nobody listens.
  bool dispatch_refresh(soldier_enum::index in_index, bool in_is_direct);

  // The soldiers' team-wide buffs of MY_TEAM in the current battle scene, or of a side and scene.
  bool refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id);
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_dispatch, bool in_need_force, bool in_use_unit_id);

  // Level-ups, awakenings and grow-all (util_levelup, util_awakening, util_grow).
  bool do_levelup(soldier_info* in_info, bool in_is_show_error, bool in_need_after_process) const {
    return util_levelup::do_levelup(in_info, in_is_show_error, in_need_after_process);
  }
  bool do_awakening(soldier_info* in_info, bool in_is_show_error, bool in_need_after_process) const {
    return util_awakening::do_awakening(in_info, in_is_show_error, in_need_after_process);
  }
  bool do_grow_all() const { return util_grow::do_grow_all(); }
  std::int64_t get_levelup_cost(const soldier_info* in_info) const { return util_levelup::get_cost(in_info); }
  int get_levelup_need_awakening(int in_lv) const { return util_levelup::get_need_awakening(in_lv); }
  std::int64_t get_awakening_cost(const soldier_info* in_info) const { return util_awakening::get_cost(in_info); }
  std::int64_t get_awakening_need_lv(int in_awakening) const { return util_awakening::get_need_lv(in_awakening); }

  // Sorted lists (util_sort).
  util_sort::row_list_ptr make_sort_list(ns_sort::sort_enum::type in_type, ns_scene::scene_enum::index in_scene,
                                         int in_set) const {
    return util_sort::make_list(in_type, in_scene, in_set);
  }
  util_sort::row_list_ptr make_sort_list_using_info(ns_sort::sort_enum::type in_type,
                                                    ns_team::team_enum::team_type in_team,
                                                    ns_scene::scene_enum::index in_scene, int in_set) const {
    return util_sort::make_list_using_info(in_type, in_team, in_scene, in_set);
  }

  // Null for NONE or a soldier without a row.
  std::shared_ptr<soldier_data> get_data(soldier_enum::index in_index) const;
  // The sprite named by the index in atlas SOLDIER_PIC; null for NONE.
  engine::sprites::sprite_ptr get_pic(soldier_enum::index in_index) const;
  // The menu figure template "prefab/unit/soldier/ui/{0}" of the row's file name; "" without a
  // row or file name.
  std::string get_ui_path(soldier_enum::index in_index) const;
  static std::string get_ui_path(const std::string& in_filename);
  // The row's localised name; "" without a row.
  std::string str_name(soldier_enum::index in_index) const {
    const std::shared_ptr<soldier_data> row = get_data(in_index);
    return row ? row->name() : std::string();
  }
  // Asks the soldier overview to close; false when nobody listens.
  bool dispatch_overview_close() const { return event_overview_close.raise(); }

 private:
  soldier_mgr() { init(); }

  std::unique_ptr<util_global_buff> util_global_buff_;
};

}  // namespace ns_unit::soldier
