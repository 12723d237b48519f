// ns_ability::ability_mgr: the front of the ability rules: the ability table's rows and flags, the
// side an ability acts on, and the level formula, record checks and description texts of its
// three utility objects (each answer is false, null or "" without its utility object). Plain
// process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/ability/ability_data.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/ability/util_exception.h"
#include "src/model/battle/rules/ability/util_levelup.h"
#include "src/model/battle/rules/ability/util_str.h"
#include "src/services/game/team_enum.h"

namespace ns_ability {

class ability_mgr {
 public:
  static constexpr const char* TAG = "ability.ability_mgr";
  using team_type = ns_team::team_enum::team_type;

  static ability_mgr& instance();

  // Makes the utility objects; true.
  bool init();

  // Null for NONE or an ability without a row.
  std::shared_ptr<ability_data> get_data(ability_enum::index in_index) const;
  std::shared_ptr<ability_data> get_data(int in_index) const;
  // The plain ability a row names as its base; in_index itself when it names none; NONE when the
  // table has no row of that index.
  ability_enum::index get_base_index(ability_enum::index in_index) const;
  // The row's flags; false without a row.
  bool is_sub_type(ability_enum::index in_index) const;
  bool is_percent_ratio(ability_enum::index in_index) const;
  bool is_infinity(ability_enum::index in_index) const;
  bool is_global_buff(ability_enum::index in_index) const;
  // The row's sub kind is PROB_INDEPENENT (ONLY_TYPE); false without a row.
  bool is_prob_independant(ability_enum::index in_index) const;
  bool is_only_type(ability_enum::index in_index) const;
  // No ability is any of these.
  bool is_use_once(ability_enum::index) const { return false; }
  bool is_active_but_passive(ability_enum::index) const { return false; }
  bool is_after_atk(ability_enum::index) const { return false; }
  bool is_after_skill_use(ability_enum::index) const { return false; }
  bool is_skill_value_use(ability_enum::index) const { return false; }
  // No ability adds skill uses: NONE for every skill.
  ability_enum::index get_skill_count_add_ability(ns_skill::skill_enum::index) const {
    return ability_enum::index::NONE;
  }
  // Opens nothing; false.
  bool show_ability_help_popup() const { return false; }

  // The side the ability acts on relative to its maker (MY_TEAM the maker's own), read from the
  // base row of a team-wide twin; NONE without a row, a base row or a kind that names a side.
  team_type get_target_team(const ability_data* in_row, ns_skill::skill_enum::index in_skill_index) const;

  // The level formula (util_levelup); null without the utility object.
  std::shared_ptr<util_levelup::stat_list> calc_stat(const util_levelup::default_list* in_ability_default_list,
                                                     int in_lv, bool in_is_start_from_lv1,
                                                     bool in_is_infinity_value) const;
  std::shared_ptr<ability_stat_data> calc_stat(const ability_stat_default_data* in_default_data, std::int64_t in_lv,
                                               bool in_is_start_from_lv1, bool in_is_infinity_value) const;
  std::shared_ptr<ability_stat_data> calc_stat(const ability_stat_data* in_default_data, std::int64_t in_lv,
                                               ability_enum::levelup_type in_level_up_type, float in_level_up_value,
                                               bool in_is_start_from_lv1, bool in_is_infinity_value) const;
  // The record checks (util_exception); true: invalid. False without the utility object.
  bool check_exception(const ability_stat_data* in_data, ns_skill::skill_enum::index in_skill_index) const;
  bool check_exception_after_load() const;

  // The description of an ability from explicit numbers.
  std::string str_ability(ability_enum::index in_ability_index, float in_ratio, float in_probability, float in_cooltime,
                          float in_duration, ns_skill::skill_enum::target_type in_target_type,
                          ns_unit::stat_enum::index in_src_stat_index, int in_skill_attack,
                          ns_skill::skill_enum::index in_skill_index, const std::string& in_str_color,
                          bool in_use_brief, bool in_is_remove_enable) const;
  // The same from a record's numbers; "" for none.
  std::string str_ability_using_data(const ability_stat_data* in_ability_data, int in_skill_attack,
                                     ns_skill::skill_enum::index in_skill_index, const std::string& in_str_color,
                                     bool in_use_brief, bool in_is_remove_enable) const;
  // The description with the change from the target record to the source record.
  std::string str_ability_diff(const ability_stat_data* in_src_ability_data,
                               const ability_stat_data* in_target_ability_data, int in_skill_attack,
                               ns_skill::skill_enum::index in_skill_index, const std::string& in_str_color,
                               const std::string& in_str_diff_color, bool in_is_remove_enable) const;
  std::string str_desc(ability_enum::index in_index) const;
  std::string str_src_unit(ns_unit::stat_enum::index in_src_stat_index) const;
  bool check_add_src_type(const std::string& in_str_src_unit, std::string& in_out_text) const;
  bool check_add_infinity(ability_enum::index in_ability_index, bool in_is_remove_enable,
                          std::string& in_out_text) const;

  const util_levelup* levelup() const { return util_levelup_.get(); }
  const util_exception* exception() const { return util_exception_.get(); }
  const ns_ability::util_str* util_str() const { return util_str_.get(); }

 private:
  ability_mgr() { init(); }

  std::unique_ptr<util_levelup> util_levelup_;
  std::unique_ptr<util_exception> util_exception_;
  std::unique_ptr<ns_ability::util_str> util_str_;
};

}  // namespace ns_ability
