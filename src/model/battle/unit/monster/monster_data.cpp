/*
 * Fills one monster row from its JSON record at load. The shared unit values go in first, because
 * the facing is written into the base stats and chosen by the monster index; type and passive
 * skill are then copied over.
 */
#include "src/model/battle/unit/monster/monster_data.h"

#include <algorithm>
#include <array>

namespace ns_unit::monster {

namespace {

// The monsters whose drawings face right; every other one faces left.
constexpr std::array<monster_enum::index, 10> FACING_RIGHT = {monster_enum::index::SKULL_MAGICIAN_LEADER,
                                                              monster_enum::index::BIG_SKULL_AX,
                                                              monster_enum::index::DWARF_DARK,
                                                              monster_enum::index::DWARF,
                                                              monster_enum::index::DWARF_RED,
                                                              monster_enum::index::DARK_KNIGHT,
                                                              monster_enum::index::DARK_MOMO,
                                                              monster_enum::index::SKELETON_MACE,
                                                              monster_enum::index::SKELETON_SNIPER,
                                                              monster_enum::index::SKELETON_SNIPER_S};

}  // namespace

bool monster_data::load(const json_data* in_data) {
  if (!in_data) return false;
  set_base_info(in_data);
  set_base_stat(in_data);
  set_stat_ratio(in_data);
  // Needs the base stats from set_base_stat above; without them set_dir changes nothing, and its
  // false answer does not fail the load.
  set_dir();
  // The enum casts here check no range: a key absent from the file keeps its default, so -1
  // arrives as the enum value -1.
  type_ = static_cast<monster_enum::type>(in_data->t);
  passive_skill_index_ = static_cast<ns_skill::skill_enum::index>(in_data->psk_i);
  passive_skill_duration_ = in_data->psk_d;
  passive_skill_ratio_ = in_data->psk_r;
  passive_skill_probability_ = in_data->psk_p;
  passive_skill_target_type_ = static_cast<ns_skill::skill_enum::target_type>(in_data->psk_t_t);
  return true;
}

bool monster_data::set_dir() {
  if (!base_stat()) return false;
  // A new monster drawn facing right must be added to FACING_RIGHT, or it is given LEFT.
  const bool right = std::find(FACING_RIGHT.begin(), FACING_RIGHT.end(), monster_index()) != FACING_RIGHT.end();
  base_stat()->set_default_dir(right ? unit_enum::dir::RIGHT : unit_enum::dir::LEFT);
  return true;
}

}  // namespace ns_unit::monster
