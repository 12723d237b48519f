/*
 * Copies a parsed level record into the row, converting both 64-bit rewards to infinity_number; a
 * null record leaves the earlier values untouched.
 */
#include "src/features/dungeon/dungeon_run_data.h"

namespace ns_dungeon {

bool dungeon_run_data::load(const dungeon_run_json_data* in_data) {
  if (!in_data) return false;
  lv_ = in_data->l;
  monster_count_ = in_data->m_c;
  monster_lv_ = in_data->m_l;
  monster_lv_add_ = in_data->m_l_a;
  reward_normal_ = lib_infinity_number::infinity_number(in_data->r);
  reward_boss_ = lib_infinity_number::infinity_number(in_data->r_b);
  return true;
}

}  // namespace ns_dungeon
