// ns_mission::mission::mission_data: one loaded row of the mission table: the mission, how its
// reports count, its name (rebuilt on a language change), the progress of one completion and the
// reward of one completion.
#pragma once

#include <string>

#include "src/features/mission/mission/json_data.h"
#include "src/features/mission/mission/mission_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_mission::mission {

class mission_data {
 public:
  mission_enum::index index() const { return index_; }
  mission_enum::add_type add_type() const { return add_type_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  int complete_value() const { return complete_value_; }
  const ns_reward::reward_data& reward_data() const { return reward_data_; }

  // The fields of a file row; the name is read at once.
  void load(const json_data& in_data);
  // name = the language text of name_lang. True.
  bool reset_str();

 private:
  mission_enum::index index_ = mission_enum::index::NONE;
  mission_enum::add_type add_type_ = mission_enum::add_type::NONE;
  std::string name_;
  std::string name_lang_;
  int complete_value_ = -1;
  ns_reward::reward_data reward_data_;
};

}  // namespace ns_mission::mission
