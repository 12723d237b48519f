// ns_skill::util_str: the player-facing texts of skills: the description written from the row's
// template with the skill's current numbers, and the small texts of probability, range, target
// and summon strength, from the language keys of the current language. No text carries colour
// markup (colour arguments are accepted and not applied). Stateless; owned by skill_mgr, which
// forwards its text operations here.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_local_data.h"
#include "src/services/game/team_enum.h"

namespace ns_skill {

class util_str {
 public:
  static constexpr const char* TAG = "ns_skill.util_str";
  using team_type = ns_team::team_enum::team_type;

  // The row's localised name; "" without row.
  std::string str_name(skill_enum::index in_index) const;
  // str_desc_using_data with the skill's row; "" for NONE or a skill without row.
  std::string str_desc(skill_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                       float in_duration, float in_range, float in_range_circle, skill_enum::target_type in_target_type,
                       int in_skill_attack, const std::string& in_str_color, bool in_use_brief,
                       bool in_is_remove_enable) const;
  // The row's template (desc_brief with in_use_brief) with "{0}" ratio, "{1}" probability, "{2}"
  // cooldown, "{3}" duration, "{4}" the quoted name, "{5}" target, "{6}" healing value and "{7}"
  // range replaced; the full text also gets the appended range line. "" without row or template.
  std::string str_desc_using_data(const skill_data* in_row, float in_ratio, float in_probability, float in_cooltime,
                                  float in_duration, float in_range, float in_range_circle,
                                  skill_enum::target_type in_target_type, int in_skill_attack,
                                  const std::string& in_str_color, bool in_use_brief, bool in_is_remove_enable) const;

  // "<COOLTIME> <seconds><TIME_SEC_BRIEF>" (the seconds as given).
  std::string str_cooltime(float in_cooltime) const;
  // "ABILITY_PROB" with the percent; "" for a probability of 0 or less or of 1 or more.
  std::string str_prob(float in_probability, const std::string& in_str_color) const;
  // The ratio as a percent with "%" for a percent skill, else to one decimal; "" for NONE.
  std::string str_ratio(skill_enum::index in_index, float in_ratio) const;
  // A healing skill's amount: skill attack x ratio rounded (halves to even); "?" for an attack
  // below 1; "" for every other skill.
  std::string str_value(skill_enum::index in_index, int in_skill_attack, float in_ratio) const;
  // The target text followed by a space: a named soldier's name, nothing for a named hero, else
  // the "TARGET_TYPE_..." text of the kind ("_ENEMY" for the other side); "" for NONE and kinds
  // without text.
  std::string str_target_type(skill_enum::target_type in_target_type, team_type in_target_team) const;
  // The same with the side the row acts on (an active row's target team, a passive row's
  // ability's).
  std::string str_target_type(const skill_data* in_row, skill_enum::target_type in_target_type) const;
  // "ABILITY_RANGE" with the range to one decimal; "" for 0 or below.
  std::string str_range(float in_range, const std::string& in_str_color) const;
  // "ABILITY_RANGE2" with the radius to one decimal.
  std::string str_range_circle(float in_range_circle, const std::string& in_str_color) const;
  // With both a range and a radius, appends "ABILITY_RANGE_TYPE2" with the range; false otherwise.
  bool check_add_range_type2(float in_range, float in_range_circle, std::string& in_out_text) const;
  // "SUMMON_RATIO" with the unit's attack ("{0}") and hit-point ("{4}") ratios as percents; ""
  // without a row.
  std::string str_ratio_summon(const ns_unit::unit_local_data* in_unit_local_data) const;
  // "" for a kind NONE, a negative index or no unit row.
  std::string str_ratio_summon(ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index) const;
  // No skill summons through its own record.
  std::string str_ratio_summon(skill_enum::index) const { return {}; }
  std::shared_ptr<ns_unit::unit_local_data> get_unit_local_data(skill_enum::index) const { return nullptr; }
};

}  // namespace ns_skill
