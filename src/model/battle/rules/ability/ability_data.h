// ns_ability::ability_data: one row of the ability table "data/ability": the ability's kind, sub
// kind and container kind, the plain ability of a team-wide twin (NONE for a plain ability), its
// flags and its description keys with their texts. Read-only once the table holds it, except for
// the texts a language change renews.
#pragma once

#include <string>

#include "src/model/battle/rules/ability/json_data.h"
#include "src/model/battle/rules/ability_enum.h"

namespace ns_ability {

class ability_data {
 public:
  static constexpr const char* TAG = "ns_ability.ability_data";

  ability_data() = default;
  explicit ability_data(const json_data& in_data) { load(&in_data); }

  // Copies the record and renews the texts; false for none (nothing changes).
  bool load(const json_data* in_data);
  // The descriptions from their keys in the current language; true.
  bool reset_str();

  ability_enum::index index() const { return index_; }
  const std::string& desc_lang() const { return desc_lang_; }
  const std::string& desc_brief_lang() const { return desc_brief_lang_; }
  const std::string& desc() const { return desc_; }
  const std::string& desc_brief() const { return desc_brief_; }
  ability_enum::type type() const { return type_; }
  ability_enum::sub_type sub_type() const { return sub_type_; }
  ability_enum::effect_type effect_type() const { return effect_type_; }
  // The plain ability of a team-wide twin; NONE for a plain ability.
  ability_enum::index base_index() const { return base_index_; }
  // Survives the removal of its maker's abilities.
  bool is_infinity() const { return is_infinity_; }
  // The ratio is a fraction (shown as a percent, applied as a ratio buff); else an absolute value.
  bool is_percent_ratio() const { return is_percent_ratio_; }
  // Lowers what it names: its stat buffs are negated and a STAT ability targets the enemy.
  bool is_sub_type() const { return is_sub_type_; }
  // A team-wide ability without a plain twin.
  bool is_global_buff_without_global_index() const { return is_global_buff_without_base_index_; }
  // Team-wide: without a plain twin, or a twin naming its plain ability.
  bool is_global_buff() const {
    return is_global_buff_without_base_index_ || base_index_ != ability_enum::index::NONE;
  }

 private:
  ability_enum::index index_ = ability_enum::index::NONE;
  std::string desc_lang_;
  std::string desc_brief_lang_;
  std::string desc_;
  std::string desc_brief_;
  ability_enum::type type_ = ability_enum::type::NONE;
  ability_enum::sub_type sub_type_ = ability_enum::sub_type::NONE;
  ability_enum::effect_type effect_type_ = ability_enum::effect_type::NONE;
  ability_enum::index base_index_ = ability_enum::index::NONE;
  bool is_infinity_ = false;
  bool is_percent_ratio_ = true;
  bool is_sub_type_ = false;
  bool is_global_buff_without_base_index_ = false;
};

}  // namespace ns_ability
