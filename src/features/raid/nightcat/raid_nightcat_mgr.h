// ns_raid_nightcat::raid_nightcat_mgr: the night cat raid's shared state as the battle reads it:
// the raid boss's remaining and maximum HP. Both are empty until a raid is entered. Plain process-wide manager, main thread only.
// least form: no lobby, entry or rewards (they come with the raid).
#pragma once

#include "src/framework/core/infinity_number.h"

namespace ns_raid_nightcat {

class raid_nightcat_mgr {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.raid_nightcat_mgr";
  using number = lib_infinity_number::infinity_number;

  static raid_nightcat_mgr& instance();

  const number& monster_hp() const { return monster_hp_; }
  const number& monster_hp_max() const { return monster_hp_max_; }
  // The boss's HP as the raid left it.
  void set_monster_hp(const number& in_hp, const number& in_hp_max);
  // No raid entered: both empty.
  void init();

 private:
  raid_nightcat_mgr() = default;

  number monster_hp_;
  number monster_hp_max_;
};

}  // namespace ns_raid_nightcat
