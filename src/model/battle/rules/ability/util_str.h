// ns_ability::util_str: the player-facing description of an ability, written from its table
// row's template ("{0}" ratio, "{1}" probability, "{2}" cooldown, "{3}" duration, "{4}" the linked
// skill's quoted name, "{5}" target, "{6}" skill value) with a record's numbers, optionally with
// the change to another record of the same ability, and a line naming the stat it draws on.
// Stateless; owned by ability_mgr, which forwards its text operations here.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/ability/ability_data.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/unit/unit_local_data.h"
#include "src/services/game/stat_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_ability {

class util_str {
 public:
  static constexpr const char* TAG = "ability.util_str";

  // The description from explicit numbers: the row's (a team-wide twin's base row's) desc, or
  // desc_brief with in_use_brief, filled in; the full text gets the source line. "" without a row
  // or template. The remove flag is not used.
  std::string str_ability(ability_enum::index in_ability_index, float in_ratio, float in_probability,
                          float in_cooltime, float in_duration, ns_skill::skill_enum::target_type in_target_type,
                          ns_unit::stat_enum::index in_src_stat_index, int in_skill_attack,
                          ns_skill::skill_enum::index in_skill_index, const std::string& in_str_color,
                          bool in_use_brief, bool in_is_remove_enable) const;
  // The full description with the source's numbers, each of "{0}".."{3}" followed by its change
  // from the target record in the change colour; "" for a missing record or records of two
  // abilities.
  std::string str_ability_diff(const ability_stat_data* in_src_ability_data,
                               const ability_stat_data* in_target_ability_data, int in_skill_attack,
                               ns_skill::skill_enum::index in_skill_index, const std::string& in_str_color,
                               const std::string& in_str_diff_color, bool in_is_remove_enable) const;

  // The summon text when the ability summons; else a percent ability's ratio as a percent (with
  // "%" when asked) or another's to one decimal, in the colour.
  std::string str_ratio(ability_enum::index in_index, float in_ratio, bool in_is_add_percent,
                        const std::string& in_str_color) const;
  // "(+2)" / "(-0.5)" in the colour: a percent number without sign or one decimal; "" for 0.
  std::string str_diff(float in_value, bool in_is_percent, const std::string& in_str_color) const;
  // The name of the skill linked to the ability, or of in_skill_index without a link.
  std::string str_skill_name(ability_enum::index in_ability_index, ns_skill::skill_enum::index in_skill_index) const;
  // No ability shows a skill value: "".
  std::string str_value(ability_enum::index, int, float) const { return {}; }
  // "ABILITY_SRC_UNIT" with the stat's name; "" for NONE.
  std::string str_src_unit(ns_unit::stat_enum::index in_src_stat_index) const;
  std::string str_target_type(ns_team::team_enum::team_type in_target_team,
                              ns_skill::skill_enum::target_type in_target_type) const;
  // Appends "\n" and "ABILITY_SRC_STAT" with the source text; false (text unchanged) for an empty
  // source text.
  bool check_add_src_type(const std::string& in_str_src_unit, std::string& in_out_text) const;
  // No ability adds a line here: false, text unchanged.
  bool check_add_infinity(ability_enum::index, bool, std::string&) const { return false; }
  // "SUMMON_RATIO" with the summoned unit's attack ("{0}") and hit-point ("{4}") ratios as
  // percents; "" when the ability summons no unit with a row.
  std::string str_ratio_summon(ability_enum::index in_index) const;
  // The table row of the unit the ability summons; null for NONE or no summon.
  std::shared_ptr<ns_unit::unit_local_data> get_unit_local_data(ability_enum::index in_ability_index) const;
  // The desc of the ability's row, following base links to the first row without one; "" when a
  // row on the way is missing (or the links do not end).
  std::string str_desc(ability_enum::index in_index) const;

 private:
  // The placeholders "{4}".."{6}", shared by both descriptions.
  std::string fill_tail(std::string in_text, const ability_data& in_row, ability_enum::index in_index,
                        float in_ratio, ns_skill::skill_enum::target_type in_target_type, int in_skill_attack,
                        ns_skill::skill_enum::index in_skill_index) const;
};

}  // namespace ns_ability
