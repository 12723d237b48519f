// ns_dungeon::dungeon_mgr: the one entry point to the four dungeons. It holds their fixed rules
// (key, entry requirement, time limit, name, what they pay, which popup shows what), opens every
// dungeon popup with its parameter struct, turns the rules' refusals into notices, carries the
// switch that makes a cleared run enter again by itself and the dungeons' three events, and
// forwards entry, result and sweep to one rule object per dungeon and the monsters' element and
// difficulty to one monster-buff object per dungeon that has them. Process-wide, main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/player/goods_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/dungeon_popup_params.h"
#include "src/features/dungeon/util_dungeon.h"
#include "src/features/dungeon/util_monster_buff_dwarf.h"
#include "src/features/dungeon/util_monster_buff_flame.h"
#include "src/features/dungeon/util_monster_buff_vorun.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability
namespace ns_reward {
class reward_data;
}  // namespace ns_reward

namespace ns_dungeon {

namespace dwarf {
class dungeon_dwarf_data;
}  // namespace dwarf
namespace flame {
class dungeon_flame_data;
}  // namespace flame
namespace gate {
class dungeon_gate_data;
}  // namespace gate
namespace vorun {
class dungeon_vorun_data;
}  // namespace vorun

class dungeon_mgr {
 public:
  static constexpr const char* TAG = "ns_dungeon.dungeon_mgr";
  using number = lib_infinity_number::infinity_number;
  using goods_type = ns_goods::goods_enum::goods_type;
  using obj_list = logic::enums::obj_list;
  using callback_with_obj = logic::enums::callback_with_obj;

  static dungeon_mgr& instance();

  // Back to a new process: auto entry off (the events keep their listeners).
  void init() { is_enter_auto_ = false; }

  // ---- The fixed rules by dungeon; a neutral value (-1, 0, "", null, false) outside DWARF..VORUN.
  // The key a run costs (KEY_DUNGEON_DWARF, _GATE, _FLAME, _VORUN); NONE outside.
  goods_type get_key_index(dungeon_enum::index in_dungeon_index) const;
  // The main stage point a dungeon opens at: GATE level 1 chapter 9999, FLAME 1 and 2, VORUN 1 and
  // 5; the dwarf dungeon is opened by a quest instead (-1 and -1).
  int get_need_lv(dungeon_enum::index in_dungeon_index) const;
  int get_need_chapter(dungeon_enum::index in_dungeon_index) const;
  // A run's full length in seconds: 60, 60, 60, 40 for DWARF, GATE, FLAME, VORUN.
  float get_time(dungeon_enum::index in_dungeon_index) const;
  // The player's record on that difficulty level has passed the last stage of the chapter before
  // in_chapter, so the player stands in that chapter or beyond.
  bool is_stage_arrived(int in_lv, int in_chapter) const;

  // The level being played in that dungeon (its store's select_lv) and its highest unlocked level.
  int get_select_lv(dungeon_enum::index in_dungeon_index) const;
  int get_last_lv(dungeon_enum::index in_dungeon_index) const;
  // What the dungeon pays, for its icon and text: GOODS of its reward kind, amount 1 (a stand-in);
  // the vorun dungeon the level's pick keys. Null outside DWARF..VORUN.
  std::shared_ptr<ns_reward::reward_data> get_reward_data(dungeon_enum::index in_dungeon_index, int in_lv) const;
  // A run (re)starts in that dungeon scene: its store clears the run's counters. False for a scene
  // that is no dungeon.
  bool reset_game_info(ns_scene::scene_enum::index in_scene_index) const;

  // A level's row of the dungeon's table; null when the level has none.
  std::shared_ptr<dwarf::dungeon_dwarf_data> get_dwarf_data(int in_lv) const;
  std::shared_ptr<flame::dungeon_flame_data> get_flame_data(int in_lv) const;
  std::shared_ptr<gate::dungeon_gate_data> get_gate_data(int in_lv) const;
  std::shared_ptr<vorun::dungeon_vorun_data> get_vorun_data(int in_lv) const;
  // The vorun fought on a vorun dungeon level: the vorun of the chapter theme lv mod 12 (the level
  // taken as a chapter number); NONE below level 1.
  ns_unit::monster::monster_enum::index get_vorun_monster_index(int in_lv) const;

  // ---- Texts and pictures.
  // The localised name of the dungeon ("DUNGEON_DWARF", ...); "" for NONE and END.
  std::string str_name(dungeon_enum::index in_dungeon_index) const;
  // The same for the scene's dungeon; "" for a scene that is no dungeon.
  std::string str_name(ns_scene::scene_enum::index in_scene_index) const;
  // The common level text.
  std::string str_lv(int in_lv) const;
  // "LV_BRIEF" with the level; "" below 1.
  std::string str_lv_brief(int in_lv) const;
  // The dungeon scene's picture (atlas DUNGEON_PIC, named by the scene index); null for a scene
  // that is no dungeon.
  engine::sprites::sprite_ptr get_sprite(dungeon_enum::index in_dungeon_index) const;
  engine::sprites::sprite_ptr get_sprite(ns_scene::scene_enum::index in_scene_index) const;

  // ---- Popups: the popup manager's answer, false when refused here.
  bool show_select(select::tab_type in_type) const;
  // The dungeon's overview (DUNGEON_OVERVIEW_DWARF 171, _FLAME 174, _GATE 177, _VORUN 180).
  bool show_overview(dungeon_enum::index in_dungeon_index) const;
  // False for NONE or a level below 1.
  bool show_enter_popup(dungeon_enum::index in_dungeon_index, int in_lv) const;
  // The result popups; false for a level below 1.
  bool show_result_dwarf(int in_lv, int in_normal_kill_count, int in_boss_kill_count, const number& in_reward,
                         bool in_is_clear) const;
  bool show_result_flame(int in_lv, int in_total_kill_count, const number& in_reward, bool in_is_clear) const;
  bool show_result_gate(int in_lv, int in_total_kill_count, const number& in_reward, bool in_is_clear) const;
  bool show_result_vorun(int in_lv, bool in_is_clear) const;
  // The sweep popups with the sweep's reward; false for a null reward.
  bool show_sweep_dwarf(const number* in_reward) const;
  bool show_sweep_flame(const number* in_reward) const;
  bool show_sweep_gate(const number* in_reward) const;
  // False for a level below 1.
  bool show_info_vorun(int in_lv) const;
  // The dungeon common popup; false for an empty description. The short form has no callbacks,
  // closes by the back key and has no close button.
  bool show_common_popup(const std::string& in_str_title, const std::string& in_str_desc) const;
  bool show_common_popup(common_params in_params) const;
  // The dungeon confirm popup; false for an empty description.
  bool show_common_confirm_popup(common_confirm_params in_params) const;
  // The red notice of a refusal; false for a value that is none (STAGE_NOT_CLEAR puts in_str_sub,
  // the required stage, into its text).
  bool show_error_notice(dungeon_enum::error in_error, const std::string& in_str_sub) const;

  // ---- Entry, result and sweep, forwarded to the dungeon's rules.
  // The run is being started (the level stored as the store's select_lv, the scene changing or
  // restarting); false when refused, with its notice when in_is_show_error.
  bool enter_dwarf(int in_lv, bool in_is_show_error) const { return util_dwarf_.do_enter(in_lv, in_is_show_error); }
  bool enter_gate(int in_lv, bool in_is_show_error) const { return util_gate_.do_enter(in_lv, in_is_show_error); }
  bool enter_flame(int in_lv, bool in_is_show_error) const { return util_flame_.do_enter(in_lv, in_is_show_error); }
  bool enter_vorun(int in_lv, bool in_is_show_error) const { return util_vorun_.do_enter(in_lv, in_is_show_error); }
  // The entry of any dungeon by index; false outside DWARF..VORUN.
  bool enter(dungeon_enum::index in_dungeon_index, int in_lv, bool in_is_show_error) const;
  // A finished run (clear or fail): pays, unlocks the next level on a clear, keeps the best.
  // False when no level is selected.
  bool do_result_dwarf() const { return util_dwarf_.do_result(); }
  bool do_result_gate() const { return util_gate_.do_result(); }
  bool do_result_flame() const { return util_flame_.do_result(); }
  bool do_result_vorun() const { return util_vorun_.do_result(); }
  // Asks before sweeping (the confirm popup; its OK sweeps).
  bool sweep_confirm_dwarf(int in_count) const { return util_dwarf_.sweep_confirm(in_count); }
  bool sweep_confirm_flame(int in_count) const { return util_flame_.sweep_confirm(in_count); }
  bool sweep_confirm_gate(int in_count) const { return util_gate_.sweep_confirm(in_count); }
  // Sweeps at once: in_count keys for in_count times the best run's reward.
  bool sweep_dwarf(int in_count) const { return util_dwarf_.do_sweep(in_count); }
  bool sweep_flame(int in_count) const { return util_flame_.do_sweep(in_count); }
  bool sweep_gate(int in_count) const { return util_gate_.do_sweep(in_count); }
  // The best run's reward times in_count; null below 1 or for the vorun dungeon (no sweep).
  std::shared_ptr<number> get_reward_best(dungeon_enum::index in_dungeon_index, int in_count) const;

  const util_dwarf& rules_dwarf() const { return util_dwarf_; }
  const util_flame& rules_flame() const { return util_flame_; }
  const util_gate& rules_gate() const { return util_gate_; }
  const util_vorun& rules_vorun() const { return util_vorun_; }

  // ---- Monster buffs.
  // The monsters' defence element of a level: dwarf floor((lv - 1) / 5) mod 6, flame and vorun
  // (lv - 1) mod 6; NONE below level 1.
  ns_property::property_enum::index get_monster_property_dwarf(int in_lv) const;
  ns_property::property_enum::index get_monster_property_flame(int in_lv) const;
  ns_property::property_enum::index get_monster_property_vorun(int in_lv) const;
  // The monsters' flat dodge bonus of a level; 0 below level 1.
  float get_monster_dodge_ratio_dwarf(int in_lv) const;
  float get_monster_dodge_ratio_flame(int in_lv) const;
  float get_monster_dodge_ratio_vorun(int in_lv) const;
  // Adds the level's difficulty abilities (dodge and damage-taken reductions by element) to a
  // monster's container; false for no container or a level below 1.
  bool make_monster_ability_dwarf(ns_ability::ability_container* io_ability_data, int in_lv,
                                  ns_property::property_enum::index in_property_defense) const;
  bool make_monster_ability_flame(ns_ability::ability_container* io_ability_data, int in_lv,
                                  ns_property::property_enum::index in_property_defense) const;
  bool make_monster_ability_vorun(ns_ability::ability_container* io_ability_data, int in_lv,
                                  ns_property::property_enum::index in_property_defense) const;

  // ---- Events and the auto switch.
  using delegate_refresh = void();
  // A store's run counters changed or were reset: raised one frame later, once per frame; the
  // dungeon HUD listens. False (nothing scheduled) when nobody listens.
  ns_custom::event<delegate_refresh> event_info_refresh;
  bool dispatch_info_refresh();
  // The dungeon's own scene is entered again: its controller restarts the run in place. Raised at
  // once; false when nobody listens.
  ns_custom::event<delegate_refresh> event_restart;
  bool dispatch_restart() const;
  // The auto switch changed: raised at once by every write of it; the auto-stop button listens.
  ns_custom::event<delegate_refresh> event_auto_refresh;
  bool dispatch_auto_refresh() const;
  // A cleared run enters the dungeon again by itself at its highest unlocked level. Not saved,
  // false at start.
  bool is_enter_auto() const { return is_enter_auto_; }
  void set_is_enter_auto(bool in_value);
  // After a cleared run: when the auto switch is on, the dungeon's entry at its last_lv without
  // notices; false when the switch is off or that entry fails (the result popup follows then).
  bool enter_auto(dungeon_enum::index in_dungeon_index) const;

 private:
  dungeon_mgr() = default;

  const util_dwarf util_dwarf_;
  const util_flame util_flame_;
  const util_gate util_gate_;
  const util_vorun util_vorun_;
  const util_monster_buff_dwarf util_monster_buff_dwarf_;
  const util_monster_buff_flame util_monster_buff_flame_;
  const util_monster_buff_vorun util_monster_buff_vorun_;
  bool is_enter_auto_ = false;
};

}  // namespace ns_dungeon
