// ns_unit::hero::hero: the battle actor of the game's hero, the component on the root of a hero
// template. Its stats, abilities, cooldowns and HP/MP live in its roster entry's play data (the
// brain serves them from there), so they outlast the actor; it is never pooled. Its skills are the
// hero skills equipped for the scene, paid with MP that rises every second (by the side's
// team-wide MP_ADD_BUFF, rounded half to even). Its template, projectiles, range and facing follow
// the armour it wears, or its berserker form while the side's berserker mode runs, as the hero's
// kit (hero_mgr::kit) describes them; its skills and weapon skin are the kit's too. Stats come from
// the roster (MY_TEAM, and ENEMY_TEAM in PvP) or from the table row alone (the raid's third side,
// and ENEMY_TEAM outside PvP). MP, skill cooldowns and buff icons reach the HUD as hero_mgr and
// unit_mgr events.
#pragma once

#include <memory>

#include "src/model/battle/unit/hero/hero_data.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_kit.h"
#include "src/model/battle/unit/hero/hero_make_data.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit::hero {

class hero : public unit {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero";
  // Seconds of the form that a refreshed berserker start lasts (the side's mode ends it).
  static constexpr float BERSERKER_REFRESH_DURATION = 999.0f;

  // --- Life cycle ---
  // The unit's first making (or reuse), then the hero's own from its record; false for a record
  // of another kind or a missing piece (brain, unit data, row, base stat).
  bool init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) override;
  bool init_brain() override;
  bool init_internal();
  // The unit's reset, then the MP tick starts for a living hero; with detail the skill cooldowns
  // and MP are reported.
  bool reset(bool in_need_reset_detail, unit_enum::make_type in_make_type) override;
  bool revival(const unit_revival_data* in_revival_data, bool in_is_dispatch) override;
  void dispose() override;

  // --- Looks, stats and skills ---
  // The skills equipped for the current scene that the side owns; false for OTHER_TEAM or
  // without a slot store or set.
  bool set_skill_data();
  // The projectiles of the berserker form or the armour; false (none) without either.
  bool set_bullet_data();
  // RIGHT unless the form or the armour gives a facing.
  bool set_default_dir();
  bool set_property();
  bool reset_range() override;
  bool reset_stat() override;
  bool reset_stat_using_info();
  bool reset_stat_default();
  bool refresh_ability_using_info(const hero_info* in_info);
  bool refresh_ability_default(const hero_data* in_data);
  // Follows the side's berserker mode: while it runs the hero starts its berserker state (a hero
  // in its plain look is replaced by its form), otherwise it ends it (the form is replaced by the
  // plain look, the form's buffs go). False for the raid's third side, which has no mode, and
  // when nothing changed (the unit then sets its model speed itself).
  bool refresh_berserker() override;
  // The side's START reaches the hero only while it can act; one that came while it appeared,
  // was hurt or stunned is taken up at its next mana tick, while the mode still runs. False when
  // nothing was missed.
  bool check_berserker_catch_up();
  bool refresh_skin() override;

  // --- MP and skills ---
  // Starts the MP tick; false when dead.
  bool add_mp_add_cooltime();
  // The MP a tick adds: 4, raised by the side's team-wide MP_ADD_BUFF ratio (rounded half to
  // even).
  int calc_mp_add() const;
  bool has_mp(int in_slot) const override;
  // The slot's hero skill may be used now: one bound to a berserker form only while that form is
  // equipped and the side's mode runs.
  bool is_proper_hero_skill(int in_slot) const override;
  bool refresh_mp_gauge() override;
  bool set_state_skill(int in_slot) override;
  int add_skill_cooltime(int in_slot, float in_cooltime) override;
  bool ani_skill() override { return false; }
  void onCooltimeEnd(cooltime_type in_type, int in_cooltime_id, const obj_list& in_additional_info_list) override;
  void onCooltime1SecPassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id) override;
  void onCooltimePassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id) override;

  // --- HUD ---
  bool buff_show(ns_buff::buff_enum::index in_buff_index, float in_ratio) override;
  bool buff_hide(ns_buff::buff_enum::index in_buff_index) override;
  // In PvP the battle manager's hero gauge event shows this hero's health; true.
  bool refresh_hp_gauge() override;
  bool is_skill_auto() const override;
  bool is_ingame_ui_enable() const override;
  bool is_berserker_unit() const override;
  int armor_index() const override { return make_data_ ? make_data_->armor_index() : -1; }

  hero_enum::index hero_index() const { return static_cast<hero_enum::index>(index()); }
  const std::shared_ptr<hero_make_data>& make_data() const { return make_data_; }

 private:
  // What the form it is in or the armour it wears makes of it; the empty look for neither.
  hero_kit::look kit_look() const;

  std::shared_ptr<hero_make_data> make_data_;
};

}  // namespace ns_unit::hero
