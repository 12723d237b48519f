// ns_mission::daily::mission_daily_data: one loaded row of the daily-mission table: the mission,
// its name (the display text, rebuilt on a language change), the day's goal and its reward.
#pragma once

#include <string>

#include "src/features/mission/daily/json_data.h"
#include "src/features/mission/daily/mission_daily_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_mission::daily {

class mission_daily_data {
 public:
  mission_daily_enum::index index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  int complete_value() const { return complete_value_; }
  const ns_reward::reward_data& reward_data() const { return reward_data_; }

  // The fields of a file row; the name is built at once.
  void load(const json_data& in_data);
  // name = the text of name_lang with "{0}" the goal; the two dungeon missions also get the
  // dungeon's name for "{1}". True.
  bool reset_str();

 private:
  mission_daily_enum::index index_ = mission_daily_enum::index::NONE;
  std::string name_;
  std::string name_lang_;
  int complete_value_ = -1;
  ns_reward::reward_data reward_data_;
};

}  // namespace ns_mission::daily
