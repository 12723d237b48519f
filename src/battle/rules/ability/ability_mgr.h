// ns_ability::ability_mgr: the front of the ability rules, so far the table's base-ability link,
// the active-but-passive mark and the description texts. A description is written from the
// ability table row's template; the templates and the text utility come with the ability rules
// themselves, and until they exist every description is the empty text (as the rules answer
// while their text part is missing). Plain process-wide manager.
#pragma once

#include <string>

#include "src/battle/objects/skill_enum.h"
#include "src/battle/rules/ability/ability_stat_data.h"

namespace ns_ability {

class ability_mgr {
 public:
  static constexpr const char* TAG = "ns_ability.ability_mgr";

  static ability_mgr& instance();

  // The plain ability a row names as its base; in_index itself when it names none; NONE when the
  // table has no row of that index.
  ability_enum::index get_base_index(ability_enum::index in_index) const;
  // Whether an ability fires like a skill although it is passive; no ability of the game does.
  bool is_active_but_passive(ability_enum::index in_index) const {
    (void)in_index;
    return false;
  }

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

 private:
  ability_mgr() = default;
};

}  // namespace ns_ability
