// ns_skill::skill_active_data: the active part of a skill row: the object template it shows, its
// action, object, trigger and show kinds, the side it acts on, the buff a non-attack skill lays,
// whether its probability is rolled on its own, and how far its hit knocks back. A skill row keeps
// its own copy (the active table is dropped once the tables are loaded). A plain value.
#pragma once

#include <string>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/skill/json_active_data.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_skill {

class skill_active_data {
 public:
  static constexpr const char* TAG = "ns_skill.skill_active_data";
  using team_type = ns_team::team_enum::team_type;

  skill_active_data() = default;

  // Fills the row from its record; false for none (nothing changes).
  bool load(const json_active_data* in_data) {
    if (!in_data) return false;
    index_ = in_data->i;
    filename_ = in_data->f;
    action_type_ = static_cast<skill_enum::action_type>(in_data->a_t);
    object_type_ = static_cast<skill_enum::object_type>(in_data->o_t);
    trigger_type_ = static_cast<skill_enum::trigger_type>(in_data->t_t);
    show_type_ = static_cast<skill_enum::show_type>(in_data->s_t);
    target_team_ = static_cast<team_type>(in_data->t_tm);
    buff_index_ = static_cast<ns_buff::buff_enum::index>(in_data->b_i);
    is_prob_independent_ = in_data->p_i == 1;
    knock_back_distance_ = in_data->kn_d;
    return true;
  }

  int index() const { return index_; }
  // The {0} of "prefab/skill/{0}"; empty for none.
  const std::string& filename() const { return filename_; }
  skill_enum::action_type action_type() const { return action_type_; }
  skill_enum::object_type object_type() const { return object_type_; }
  skill_enum::trigger_type trigger_type() const { return trigger_type_; }
  skill_enum::show_type show_type() const { return show_type_; }
  // MY_TEAM: the user's own side; ENEMY_TEAM: the opposing side.
  team_type target_team() const { return target_team_; }
  ns_buff::buff_enum::index buff_index() const { return buff_index_; }
  bool is_prob_independent() const { return is_prob_independent_; }
  // World units.
  float knock_back_distance() const { return knock_back_distance_; }

 private:
  int index_ = -1;
  std::string filename_;
  skill_enum::action_type action_type_ = skill_enum::action_type::NONE;
  skill_enum::object_type object_type_ = skill_enum::object_type::NONE;
  skill_enum::trigger_type trigger_type_ = skill_enum::trigger_type::NONE;
  skill_enum::show_type show_type_ = skill_enum::show_type::NONE;
  team_type target_team_ = team_type::NONE;
  ns_buff::buff_enum::index buff_index_ = ns_buff::buff_enum::index::NONE;
  bool is_prob_independent_ = false;
  float knock_back_distance_ = 0.0f;
};

}  // namespace ns_skill
