// ns_dungeon::dwarf::dungeon_dwarf_data: one loaded level of "data/dungeon_dwarf". The table has
// no boss reward of its own: a dwarf king pays 1.2 times a normal dwarf.
#pragma once

#include "src/features/dungeon/dungeon_run_data.h"

namespace ns_dungeon::dwarf {

class dungeon_dwarf_data : public dungeon_run_data {
 public:
  static constexpr const char* TAG = "ns_dungeon.dwarf.dungeon_dwarf_data";
  // A dwarf king's reward over a normal dwarf's.
  static constexpr float BOSS_REWARD_RATIO = 1.2f;

  // The fields of a file record, the king's reward made from the normal one; false for none.
  bool load(const dungeon_run_json_data* in_data) {
    if (!dungeon_run_data::load(in_data)) return false;
    lib_infinity_number::infinity_number boss(reward_normal());
    boss.multiply(BOSS_REWARD_RATIO, true);
    set_reward_boss(boss);
    return true;
  }
};

}  // namespace ns_dungeon::dwarf
