// ns_skill::skill_mgr: the one place the game asks about skills: table rows, the fixed rules
// (which skills act passively, are used once or many times; which actions need targets; which
// target kinds reach many units), a skill's numbers at a level, the check of a unit's skill
// numbers, the skill's picture, a refresh notice one frame after a skill changed, and the skill
// texts (util_str; "" without it). Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill/skill_stat_data.h"
#include "src/model/battle/objects/skill/util_exception.h"
#include "src/model/battle/objects/skill/util_levelup.h"
#include "src/model/battle/objects/skill/util_str.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"

namespace ns_skill {

class skill_mgr {
 public:
  static constexpr const char* TAG = "ns_skill.skill_mgr";
  using delegate_refresh = void(skill_enum::index in_index);

  static skill_mgr& instance();

  ns_custom::event<delegate_refresh> event_refresh;

  // Null for NONE or a skill without a row.
  std::shared_ptr<skill_data> get_data(skill_enum::index in_index) const;
  std::shared_ptr<skill_data> get_data(int in_index) const;
  // The row's element; NONE without a row.
  ns_property::property_enum::index get_property(skill_enum::index in_index) const;
  // The row exists and is active.
  bool is_active_skill(skill_enum::index in_index) const;
  bool is_active_skill(const skill_data* in_row) const;
  // Active skills that work as passives: REVIVAL_ONE_AND_DEAD and REVIVAL_MYSELF_IF_BLACK_BALL_EXIST.
  bool is_active_but_passive(skill_enum::index in_index) const;
  // REVIVAL_ONE only.
  bool is_use_one_time(skill_enum::index in_index) const;
  // BERSERKER_BLEEDING only.
  bool is_multi_skill(skill_enum::index in_index) const;
  bool is_direct_start(skill_enum::index) const { return false; }
  // The row's active part has that action.
  bool is_action_type_attack(skill_enum::index in_index) const;
  bool is_action_type_summon(skill_enum::index in_index) const;
  bool is_action_type_heal(skill_enum::index in_index) const;
  bool is_use_skill_value(skill_enum::index in_index) const { return is_action_type_heal(in_index); }
  // ATTACK, HEAL, BUFF and DEBUFF need targets.
  bool is_target_need(skill_enum::action_type in_action_type) const;
  // Every target kind but NONE, ONE and MYSELF.
  bool is_target_type_global(skill_enum::target_type in_target_type) const;
  // TEAM_MY and TEAM_ENEMY.
  bool is_target_type_team(skill_enum::target_type in_target_type) const;
  // The row's flag; false without a row.
  bool is_prob_independant(skill_enum::index in_index) const;
  // Whether the skill's ratio is a fraction shown as a percent: a passive skill's ability decides;
  // otherwise true but for WIND_PRESSURE and CURSE; false without a row.
  bool is_percent_ratio(skill_enum::index in_index) const;

  // The consistency check (util_exception); false without the utility object.
  bool check_exception(skill_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                       skill_enum::target_type in_target_type) const;
  // The level formula (util_levelup); null without the utility object.
  std::shared_ptr<skill_stat_data> calc_stat(const skill_stat_data* in_default_data, std::int64_t in_lv,
                                             ns_ability::ability_enum::levelup_type in_levelup_type,
                                             float in_levelup_value, bool in_is_start_from_lv1) const;

  // The sprite named by the skill index in atlas SKILL_PIC; null for NONE.
  engine::sprites::sprite_ptr get_pic(skill_enum::index in_index) const;

  // Raises event_refresh with the skill one frame later (unique timer DELAY_REFRESH_SKILL); every
  // distinct skill asked for within the frame is delivered once, in the order first asked. False
  // for NONE or without listeners; otherwise the timer's answer.
  bool dispatch_refresh(skill_enum::index in_index);
  // The timer's end: raises event_refresh for each skill that came back while listeners remain.
  void onDispatchRefresh(const obj_list& in_list);

  // --- Texts (util_str; "" without it; colours are accepted and not applied) ---
  std::string str_name(skill_enum::index in_index) const;
  std::string str_desc(skill_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                       float in_duration, float in_range, float in_range_circle, skill_enum::target_type in_target_type,
                       int in_skill_attack, const std::string& in_str_color, bool in_use_brief,
                       bool in_is_remove_enable) const;
  std::string str_desc_using_data(const skill_data* in_row, float in_ratio, float in_probability, float in_cooltime,
                                  float in_duration, float in_range, float in_range_circle,
                                  skill_enum::target_type in_target_type, int in_skill_attack,
                                  const std::string& in_str_color, bool in_use_brief, bool in_is_remove_enable) const;
  // A numbers record's full description (no range, no skill attack); "" for none.
  std::string str_desc(const skill_stat_data* in_data, const std::string& in_str_color, bool in_use_brief,
                       bool in_is_remove_enable) const;
  std::string str_cooltime(float in_cooltime) const;
  std::string str_prob(float in_probability, const std::string& in_str_color) const;
  std::string str_target_type(skill_enum::target_type in_target_type, ns_team::team_enum::team_type in_target_team) const;
  std::string str_range(float in_range, const std::string& in_str_color) const;
  // The radius text of a skill that reaches a circle of in_range.
  std::string str_range_circle(skill_enum::target_type in_target_type, float in_range,
                               const std::string& in_str_color) const;
  std::string str_ratio_summon(ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index) const;
  // False without the utility object.
  bool check_add_range_type2(float in_range, float in_range_circle, std::string& in_out_text) const;
  // "PASSIVE" / "ACTIVE"; "" for other values.
  std::string str_use_type(skill_enum::use_type in_use_type) const;

  const util_levelup* levelup() const { return util_levelup_.get(); }
  const util_exception* exception() const { return util_exception_.get(); }
  const ns_skill::util_str* util_str() const { return util_str_.get(); }

 private:
  skill_mgr();

  std::unique_ptr<util_exception> util_exception_;
  std::unique_ptr<util_levelup> util_levelup_;
  std::unique_ptr<ns_skill::util_str> util_str_;
  // The skills of the pending refresh, in the order first asked.
  std::vector<skill_enum::index> pending_refresh_;
};

}  // namespace ns_skill
