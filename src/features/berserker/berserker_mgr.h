// ns_berserker::berserker_mgr: the one entry to the berserker forms: table lookups, buying
// (util_buy), levelling (util_levelup) and resetting (util_reset) owned forms, a form's numbers at
// a level (util_stat), the BERSERKER part of the team-wide buffs (util_global_buff, its stat
// source), the level-up popup's entry and the events the screens listen to. The battle's mode is
// the model's (berserker_mode_mgr). It keeps no player state: owned forms are in
// berserker_info_mgr, equipped ones in berserker_equip_info_mgr. Each rule forwards
// to the utility object it owns; without one it answers false, 0 or null. Plain process-wide
// manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/model/battle/objects/global_buff/stat_source.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"
#include "src/framework/core/infinity_number.h"
#include "src/features/berserker/berserker_data.h"
#include "src/features/berserker/berserker_info.h"
#include "src/features/berserker/util_buy.h"
#include "src/features/berserker/util_global_buff.h"
#include "src/features/berserker/util_levelup.h"
#include "src/features/berserker/util_reset.h"
#include "src/features/berserker/util_stat.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_berserker {

class berserker_mgr : public ns_global_buff::stat_source {
 public:
  static constexpr const char* TAG = "ns_berserker.berserker_mgr";
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;
  using number = lib_infinity_number::infinity_number;

  static berserker_mgr& instance();
  // Fresh utility objects (no scene's buff part built yet).
  void init();

  // An owned form changed (bought, levelled, reset).
  ns_custom::event<void(berserker_enum::index)> event_refresh;
  // The berserker brief opens for a form / closes.
  ns_custom::event<void(berserker_enum::index)> event_brief_show;
  ns_custom::event<void()> event_brief_hide;

  // --- table ---
  // Null for NONE or a form without a row.
  std::shared_ptr<berserker_data> get_data(berserker_enum::index in_index) const;
  // The row's localised name; "" without a row.
  std::string str_name(berserker_enum::index in_index) const;
  // "berserker-{0}" of atlas INGAME; null below 0.
  engine::sprites::sprite_ptr get_btn_sprite(berserker_enum::index in_index) const;
  // The form's bullet-unit row (-1), facing (0) and range (0); the value in brackets without a row.
  int get_bullet_index(berserker_enum::index in_index) const {
    const auto row = get_data(in_index);
    return row ? row->bullet_index : -1;
  }
  int get_dir(berserker_enum::index in_index) const {
    const auto row = get_data(in_index);
    return row ? row->dir : 0;
  }
  float get_range(berserker_enum::index in_index) const {
    const auto row = get_data(in_index);
    return row ? row->range_offset : 0.0f;
  }

  // --- numbers at a level (util_stat) ---
  float calc_attack_ratio(berserker_enum::index in_index, std::int64_t in_lv) const {
    return util_stat_ ? util_stat_->calc_attack_ratio(in_index, in_lv) : 0.0f;
  }
  std::shared_ptr<ns_ability::ability_stat_data> calc_ability(berserker_enum::index in_index,
                                                              std::int64_t in_lv) const {
    return util_stat_ ? util_stat_->calc_ability(in_index, in_lv) : nullptr;
  }
  bool is_ability_add_enable(berserker_enum::index in_index, std::int64_t in_lv) const {
    return util_stat_ ? util_stat_->is_ability_add_enable(in_index, in_lv) : false;
  }
  // The berserker-stone price of the next level; null at the cap or without a price.
  std::shared_ptr<number> get_levelup_cost(const berserker_info* in_info) const {
    return util_stat_ ? util_stat_->get_levelup_cost(in_info) : nullptr;
  }
  std::shared_ptr<number> get_levelup_cost(berserker_enum::index in_index, std::int64_t in_lv) const {
    return util_stat_ ? util_stat_->get_levelup_cost(in_index, in_lv) : nullptr;
  }
  // The berserker-stone refund of a reset; null at level 1 or below.
  std::shared_ptr<number> get_reset_value(const berserker_info* in_info) const {
    return util_reset_ ? util_reset_->get_reset_value(in_info) : nullptr;
  }

  // --- player actions (each true when done) ---
  bool buy(const berserker_data* in_data) { return util_buy_ ? util_buy_->buy(in_data) : false; }
  bool buy(berserker_enum::index in_index) { return buy(get_data(in_index).get()); }
  bool do_levelup(berserker_info* in_info) { return util_levelup_ ? util_levelup_->do_levelup(in_info) : false; }
  // do_levelup of the player's own form; false when not owned.
  bool levelup(berserker_enum::index in_index);
  bool do_reset(berserker_enum::index in_index) { return util_reset_ ? util_reset_->do_reset(in_index) : false; }
  // Opens BERSERKER_LEVELUP for the form; false for NONE.
  bool show_levelup(berserker_enum::index in_index) const;

  // --- team-wide buff part BERSERKER ---
  // A side's part of a scene (the global buff manager's rebuild); false for scene or side NONE, or
  // unforced for a scene built before.
  bool refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_force) {
    return util_global_buff_ ? util_global_buff_->refresh_global_buff(in_scene, in_team, in_need_force) : false;
  }
  // The player's part of the current battle scene.
  bool refresh_global_buff(bool in_is_force);
  // As the stat source of part BERSERKER: the forced rebuild.
  ns_global_buff::global_buff_enum::part stat_part() const override {
    return ns_global_buff::global_buff_enum::part::BERSERKER;
  }
  bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) override {
    (void)in_use_unit_id;
    return refresh_global_buff(in_scene, in_team, true);
  }
  // The player's part of the current battle scene, forced, one frame later (a burst collapses
  // into one rebuild); at once without a timer.
  bool refresh_global_buff_delay();

  // --- battle side (the model's berserker_mode_mgr, for the game-wide services that ask here) ---
  bool check_berserker_start(team_type in_team, bool in_is_auto);
  bool reset_berserker(team_type in_team);

  // --- events ---
  // Raises refresh now when direct, else one frame later (a later request in the same frame
  // replaces the index); false when nobody listens.
  bool dispatch_refresh(berserker_enum::index in_index, bool in_is_direct);
  // Each raises its event at once; false when nobody listens.
  bool dispatch_brief_show(berserker_enum::index in_index) const { return event_brief_show.raise(in_index); }
  bool dispatch_brief_hide() const { return event_brief_hide.raise(); }

 private:
  berserker_mgr() { init(); }

  std::unique_ptr<util_stat> util_stat_;
  std::unique_ptr<util_buy> util_buy_;
  std::unique_ptr<util_levelup> util_levelup_;
  std::unique_ptr<util_reset> util_reset_;
  std::unique_ptr<util_global_buff> util_global_buff_;
};

}  // namespace ns_berserker
