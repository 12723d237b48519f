// ns_dungeon::dungeon_run_data: one loaded level of a dungeon whose run is a line of monsters: the
// level, how many monsters a run has (the boss included), the first monster's level and the step
// added after each normal monster, and the rewards per normal monster and for the boss. The
// dwarf, flame and gate rows are this row under their own names.
#pragma once

#include "src/framework/core/infinity_number.h"
#include "src/features/dungeon/dungeon_run_json_data.h"

namespace ns_dungeon {

class dungeon_run_data {
 public:
  int lv() const { return lv_; }
  int monster_count() const { return monster_count_; }
  int monster_lv() const { return monster_lv_; }
  int monster_lv_add() const { return monster_lv_add_; }
  const lib_infinity_number::infinity_number& reward_normal() const { return reward_normal_; }
  const lib_infinity_number::infinity_number& reward_boss() const { return reward_boss_; }

  // The fields of a file record; false for none.
  bool load(const dungeon_run_json_data* in_data);

 protected:
  void set_reward_boss(const lib_infinity_number::infinity_number& in_value) { reward_boss_ = in_value; }

 private:
  int lv_ = -1;
  int monster_count_ = -1;
  int monster_lv_ = -1;
  int monster_lv_add_ = -1;
  lib_infinity_number::infinity_number reward_normal_;
  lib_infinity_number::infinity_number reward_boss_;
};

}  // namespace ns_dungeon
