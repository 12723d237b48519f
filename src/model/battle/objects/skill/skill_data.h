// ns_skill::skill_data: one row of the skill table "data/skill": the skill, its name and
// description (language keys and their texts), its element, and its own copy of its active or
// passive part, read from the side tables while the skill table loads. A row with neither part
// (an unknown use type or a missing part) stays in the table as neither active nor passive.
// Read-only once the table holds it, except for the texts a language change renews.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/skill/json_data.h"
#include "src/model/battle/objects/skill/skill_active_data.h"
#include "src/model/battle/objects/skill/skill_passive_data.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_skill {

class skill_data {
 public:
  static constexpr const char* TAG = "ns_skill.skill_data";
  using team_type = ns_team::team_enum::team_type;

  skill_data() = default;
  explicit skill_data(const json_data& in_data) { load(&in_data); }

  // Fills the row from its record: keys, texts, then the part its use type names. The row is
  // usable whatever the part gave; the answer is false for no record, a use type other than
  // ACTIVE or PASSIVE, or a part that did not load.
  bool load(const json_data* in_data);
  // ACTIVE: load_active_data, PASSIVE: load_passive_data; false otherwise.
  bool load_use_type(skill_enum::use_type in_use_type, int in_position);
  // A copy of the row at that position of the active (passive) table; false for a negative
  // position or no row there, leaving the row as it was.
  bool load_active_data(int in_position);
  bool load_passive_data(int in_position);
  // Name and description from their keys in the current language; true.
  bool reset_str();

  skill_enum::index index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  int name_sub_type() const { return name_sub_type_; }
  // The description template.
  const std::string& desc() const { return desc_; }
  const std::string& desc_lang() const { return desc_lang_; }
  // No key gives it: empty.
  const std::string& desc_brief() const { return desc_brief_; }
  ns_property::property_enum::index property() const { return property_; }
  const std::shared_ptr<skill_active_data>& active_data() const { return active_data_; }
  const std::shared_ptr<skill_passive_data>& passive_data() const { return passive_data_; }
  skill_enum::use_type use_type() const { return use_type_; }

  // From the active part; the value in brackets without one.
  const std::string& filename() const;                                                      // [""]
  skill_enum::action_type action_type() const;                                              // [NONE]
  skill_enum::object_type object_type() const;                                              // [NONE]
  skill_enum::show_type show_type() const;                                                  // [NONE]
  team_type target_team() const;                                                            // [NONE]
  skill_enum::trigger_type trigger_type() const;                                            // [NONE]
  ns_buff::buff_enum::index buff_index() const;                                             // [NONE]
  float knock_back_distance() const { return active_data_ ? active_data_->knock_back_distance() : 0.0f; }
  // From the passive part [NONE].
  ns_ability::ability_enum::index ability_index() const;
  // The active part's flag, else the passive part's ability's; false with neither.
  bool is_prob_independent() const;

 private:
  skill_enum::index index_ = skill_enum::index::NONE;
  std::string name_;
  std::string name_lang_;
  int name_sub_type_ = -1;
  std::string desc_;
  std::string desc_lang_;
  std::string desc_brief_;
  ns_property::property_enum::index property_ = ns_property::property_enum::index::NONE;
  std::shared_ptr<skill_active_data> active_data_;
  std::shared_ptr<skill_passive_data> passive_data_;
  skill_enum::use_type use_type_ = skill_enum::use_type::NONE;
};

}  // namespace ns_skill
