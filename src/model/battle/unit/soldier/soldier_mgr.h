// ns_unit::soldier::soldier_mgr: the soldier facade: table lookups, pictures and template paths,
// texts (util_str), the rules of level-ups, awakenings and grow-all, the sorted lists, battle
// stats (util_stat), the battle range by party slot (util_range), the soldiers' team-wide buffs
// (util_global_buff, the stat source of part SOLDIER), the manage popup, and the events the soldier screens listen to. Each
// concern is an owned utility it forwards to. Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "src/model/battle/objects/global_buff/stat_source.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/model/battle/unit/soldier/soldier_data.h"
#include "src/model/battle/unit/soldier/soldier_info.h"
#include "src/model/battle/unit/soldier/util_awakening.h"
#include "src/model/battle/unit/soldier/util_global_buff.h"
#include "src/model/battle/unit/soldier/util_grow.h"
#include "src/model/battle/unit/soldier/util_levelup.h"
#include "src/model/battle/unit/soldier/util_range.h"
#include "src/model/battle/unit/soldier/util_sort.h"
#include "src/model/battle/unit/soldier/util_stat.h"
#include "src/model/battle/unit/soldier/util_str.h"
#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit::soldier {

class soldier_mgr : public ns_global_buff::stat_source {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_mgr";
  static constexpr const char* UI_PATH = "prefab/unit/soldier/ui/{0}";
  static constexpr const char* PIC_EMPTY = "slot-type5";
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;

  static soldier_mgr& instance();
  // Fresh utilities (no scene built), no refresh pending.
  void init();

  ns_custom::event<void(soldier_enum::index)> event_buy_complete;
  // A soldier was picked in the manage popup, the party panel or the popup's opening.
  ns_custom::event<void(soldier_enum::index)> event_select;
  // A soldier changed (NONE: every soldier).
  ns_custom::event<void(soldier_enum::index)> event_refresh;
  ns_custom::event<void()> event_inventory_refresh;
  ns_custom::event<void()> event_overview_close;
  // A side's soldiers exist in battle.
  ns_custom::event<void(team_type)> event_ingame_list_make;

  // Raised now; false without listeners.
  bool dispatch_buy_complete(soldier_enum::index in_index) const { return event_buy_complete.raise(in_index); }
  bool dispatch_inventory_refresh() const { return event_inventory_refresh.raise(); }
  bool dispatch_overview_close() const { return event_overview_close.raise(); }
  // Raised one frame later (one pending request per frame); whether the timer started.
  bool dispatch_select(soldier_enum::index in_index);
  // Raises refresh now when direct, else one frame later. Requests for different soldiers within
  // that frame are delivered as one refresh of every soldier (NONE); false when nobody listens.
  bool dispatch_refresh(soldier_enum::index in_index, bool in_is_direct);
  // False for NONE or without listeners.
  bool dispatch_ingame_list_make(team_type in_team) const;

  // Opens the soldier manage popup on the layer with [scene, set, tab, soldier]; the popup
  // manager's answer.
  bool show_manage(ns_popup::popup_enum::layer in_layer, scene_index in_scene, int in_set_index, int in_type,
                   soldier_enum::index in_index) const;

  // The soldiers' team-wide buffs of MY_TEAM in the current battle scene, or of a side and scene.
  bool refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id);
  bool refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_dispatch, bool in_need_force,
                           bool in_use_unit_id);
  // As the stat source of part SOLDIER: the forced rebuild, without the screens' refresh.
  ns_global_buff::global_buff_enum::part stat_part() const override { return util_global_buff::PART_TYPE; }
  bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) override {
    return refresh_global_buff(in_scene, in_team, false, true, in_use_unit_id);
  }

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
  util_sort::row_list_ptr make_sort_list(ns_sort::sort_enum::type in_type, scene_index in_scene, int in_set) const {
    return util_sort::make_list(in_type, in_scene, in_set);
  }
  util_sort::row_list_ptr make_sort_list_using_info(ns_sort::sort_enum::type in_type, team_type in_team,
                                                    scene_index in_scene, int in_set) const {
    return util_sort::make_list_using_info(in_type, in_team, in_scene, in_set);
  }

  // Null for NONE or a soldier without a row.
  std::shared_ptr<soldier_data> get_data(soldier_enum::index in_index) const;
  std::shared_ptr<soldier_data> get_data(int in_index) const;
  // The gacha pool of a star grade (local_data).
  std::shared_ptr<std::vector<std::shared_ptr<soldier_data>>> get_pick_enable_data_list(int in_star) const;
  // The sprite named by the index in atlas SOLDIER_PIC (SOLDIER_ICON); null for NONE.
  engine::sprites::sprite_ptr get_pic(soldier_enum::index in_index) const;
  engine::sprites::sprite_ptr get_pic_icon(soldier_enum::index in_index) const;
  // The empty slot's sprite of atlas COMMON.
  engine::sprites::sprite_ptr get_pic_empty() const;
  // The UI template of the row's file name; "" without a row or file name.
  std::string get_ui_path(soldier_enum::index in_index) const;
  static std::string get_ui_path(const std::string& in_filename);

  // Texts (util_str); "" without it.
  std::string str_name(soldier_enum::index in_index) const { return util_str_ ? util_str_->str_name(in_index) : ""; }
  std::string str_name(const soldier_data* in_data) const { return util_str_ ? util_str_->str_name(in_data) : ""; }
  std::string str_name_with_job(soldier_enum::index in_index) const {
    return util_str_ ? util_str_->str_name_with_job(in_index) : "";
  }
  std::string str_name_with_job(const soldier_data* in_data) const {
    return util_str_ ? util_str_->str_name_with_job(in_data) : "";
  }
  std::string str_name_with_lv(const soldier_data* in_data, std::int64_t in_lv) const {
    return util_str_ ? util_str_->str_name_with_lv(in_data, in_lv) : "";
  }
  std::string str_star(int in_star) const { return util_str_ ? util_str_->str_star(in_star) : ""; }

  // The battle range by party slot (util_range); 0 without it.
  float calc_range(team_type in_team, soldier_enum::index in_index, bool in_is_boss_battle) const {
    return util_range_ ? util_range_->calc_range(in_team, in_index, in_is_boss_battle) : 0.0f;
  }
  // The row's owned abilities at a level (counted from 1); null without a row.
  std::shared_ptr<soldier_info::ability_list> calc_ability_have(const soldier_data* in_data, int in_lv) const;
  // The row's skill numbers at an awakening count; null without a row.
  std::shared_ptr<ns_skill::skill_stat_data> calc_skill_stat(const soldier_data* in_data, int in_awakening) const;
  std::shared_ptr<ns_skill::skill_stat_data> calc_skill_stat(soldier_enum::index in_index, int in_awakening) const {
    return calc_skill_stat(get_data(in_index).get(), in_awakening);
  }
  // A soldier's battle stats (util_stat); false without it.
  bool refresh_stat(soldier_enum::index in_index, unit_stat* io_stat, ns_ability::ability_container* io_ability_data,
                    scene_index in_scene, team_type in_team, int in_unit_id, bool in_use_global_buff,
                    const ns_unit::unit* in_unit) const {
    return util_stat_ && util_stat_->refresh_stat(in_index, io_stat, io_ability_data, in_scene, in_team, in_unit_id,
                                                  in_use_global_buff, in_unit);
  }

 private:
  soldier_mgr() { init(); }
  void onDispatchRefresh();

  std::unique_ptr<util_stat> util_stat_;
  std::unique_ptr<util_global_buff> util_global_buff_;
  std::unique_ptr<util_str> util_str_;
  std::unique_ptr<util_range> util_range_;
  // The soldier the waiting refresh will deliver; unset while none waits.
  std::optional<soldier_enum::index> pending_refresh_;
};

}  // namespace ns_unit::soldier
