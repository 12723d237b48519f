/*
 * Finds a skill's row and picture by the number behind its index, and uses the row lookup to judge
 * whether a unit's skill numbers can be used.
 */
#include "src/battle/objects/skill/skill_mgr.h"

#include <string>

#include "src/app/loader/atlas_mgr.h"
#include "src/battle/objects/skill/local_data.h"

namespace ns_skill {

skill_mgr& skill_mgr::instance() {
  static skill_mgr mgr;
  return mgr;
}

std::shared_ptr<skill_data> skill_mgr::get_data(skill_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

engine::sprites::sprite_ptr skill_mgr::get_pic(skill_enum::index in_index) const {
  if (in_index == skill_enum::index::NONE) return nullptr;
  // The sprite's name is the bare number, so a skill with index 12 looks for "12".
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::SKILL_PIC,
                                                    std::to_string(static_cast<int>(in_index)));
}

bool skill_mgr::check_exception(skill_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                                skill_enum::target_type in_target_type) const {
  (void)in_cooltime;
  // This test must come first: a unit without a skill passes, whatever its other numbers are.
  if (in_index == skill_enum::index::NONE) return false;
  if (in_target_type == skill_enum::target_type::NONE) return true;
  // Written as negated comparisons so that NaN is reported as well; a plain "<= 0" test would let
  // it through.
  if (!(in_probability > 0.0f) || !(in_ratio > 0.0f)) return true;
  return get_data(in_index) == nullptr;
}

}  // namespace ns_skill
