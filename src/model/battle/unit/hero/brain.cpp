/*
 * Ties a hero actor to its play data and answers stat, ability, cooldown and HP/MP requests from
 * it. set_unit_info has to succeed first; until then, and again after dead or dispose, the getters
 * return null.
 */
#include "src/model/battle/unit/hero/brain.h"

#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit::hero {

bool brain::set_unit_info(unit* in_unit) {
  if (!in_unit || in_unit->unit_type() != unit_enum::unit_type::HERO) return false;
  if (in_unit->team() == ns_team::team_enum::team_type::OTHER_TEAM) {
    // This side skips the roster, so each call starts with fresh play data.
    hero_play_data_ = std::make_shared<hero_play_data>();
    return true;
  }
  const hero_info_mgr::info_ptr info =
      hero_info_mgr::get_item(in_unit->team(), static_cast<hero_enum::index>(in_unit->index()));
  if (!info) return false;
  hero_play_data_ = info->play_data();
  return hero_play_data_ != nullptr;
}

bool brain::dead(bool in_is_enable_dead_list, unit_enum::dead_reason in_reason) {
  // The base goes first, while the getters still reach the play data; a death it refuses leaves
  // the reference in place.
  if (!brain_abstract::dead(in_is_enable_dead_list, in_reason)) return false;
  hero_play_data_.reset();
  return true;
}

void brain::dispose() {
  brain_abstract::dispose();
  hero_play_data_.reset();
}

unit_stat* brain::stat() const { return hero_play_data_ ? hero_play_data_->stat() : nullptr; }

ns_ability::ability_container* brain::ability_data() const {
  return hero_play_data_ ? hero_play_data_->ability_data() : nullptr;
}

std::shared_ptr<ns_cooltime::cooltime> brain::cooltime() const {
  return hero_play_data_ ? hero_play_data_->cooltime() : nullptr;
}

unit_play_stat* brain::play_stat() const { return hero_play_data_ ? hero_play_data_->play_stat() : nullptr; }

}  // namespace ns_unit::hero
