// ns_quest::quest_data: one loaded row of the quest table: the quest, its title (the display
// text, rebuilt on a language change), the stage a stage-clear quest asks for, how many reports
// complete it and its reward.
#pragma once

#include <string>

#include "src/features/quest/json_data.h"
#include "src/features/quest/quest_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_quest {

class quest_data {
 public:
  quest_enum::index index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  int stage_lv() const { return stage_lv_; }
  int stage_chapter() const { return stage_chapter_; }
  int stage_stage() const { return stage_stage_; }
  int count() const { return count_; }
  const ns_reward::reward_data& reward_data() const { return reward_data_; }
  // A row with a stage level and chapter of 1 or more and a stage above 0; every other row is a
  // task quest.
  bool is_stage_clear_quest() const { return stage_lv_ >= 1 && stage_chapter_ >= 1 && stage_stage_ > 0; }

  // The fields of a file row; the title is built at once.
  void load(const json_data& in_row);
  // name = the text of name_lang with "{0}" the stage of a stage-clear quest, else the count.
  void reset_str();
  // A broken row: no quest, or a reward that cannot be granted.
  bool check_exception() const { return index_ == quest_enum::index::NONE || !reward_data_.is_valid(); }

 private:
  quest_enum::index index_ = quest_enum::index::NONE;
  std::string name_lang_;
  std::string name_;
  int stage_lv_ = -1;
  int stage_chapter_ = -1;
  int stage_stage_ = -1;
  int count_ = -1;
  ns_reward::reward_data reward_data_;
};

}  // namespace ns_quest
