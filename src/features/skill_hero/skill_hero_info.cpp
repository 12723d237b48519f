/*
 * Ties an owned skill's level to its table row and derives its battle numbers from the two. The
 * constructor and set_after_load look the row up first and then run refresh_stat, while set_lv
 * keeps the row and just recalculates. The battle slot copies the derived numbers as they stand,
 * so a later level change needs a new slot.
 */
#include "src/features/skill_hero/skill_hero_info.h"

#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_skill_hero {

skill_hero_info::skill_hero_info(skill_hero_enum::index in_index, int in_lv) : skill_hero_index_(in_index), lv_(in_lv) {
  set_after_load();
}

void skill_hero_info::set_lv(int in_value) {
  if (in_value < 0) return;
  lv_ = in_value;
  refresh_stat();
}

bool skill_hero_info::set_after_load() {
  skill_hero_data_ = skill_hero_mgr::instance().get_data(skill_hero_index_);
  return refresh_stat();
}

bool skill_hero_info::refresh_stat() {
  skill_stat_data_ = skill_hero_mgr::instance().calc_stat(skill_hero_data_.get(), lv_, true);
  return true;
}

ns_skill::skill_enum::index skill_hero_info::skill_index() const {
  if (!skill_hero_data_ || !skill_stat_data_) return ns_skill::skill_enum::index::NONE;
  return skill_hero_data_->skill_index;
}

std::string skill_hero_info::name() const {
  const auto row = ns_skill::skill_mgr::instance().get_data(skill_index());
  return row ? row->name() : std::string();
}

bool skill_hero_info::is_lv_max() const {
  if (!skill_hero_data_) return true;
  // Has to come before the comparison: with a max_lv of -1, a level 1 skill would otherwise count
  // as capped, since 1 >= -1.
  if (skill_hero_data_->max_lv <= 0) return false;
  return lv_ >= skill_hero_data_->max_lv;
}

std::shared_ptr<ns_unit::unit_skill_data> skill_hero_info::make_unit_skill_data() const {
  auto slot = std::make_shared<ns_unit::unit_skill_data>();
  slot->set_index(skill_index());
  slot->set_ratio(ratio());
  slot->set_probability(prob());
  slot->set_cooltime(cooltime());
  slot->set_duration(duration());
  slot->set_range_circle(range_circle());
  slot->set_target_type(target_type());
  slot->set_mp(mp());
  slot->set_skill_hero_index(skill_hero_index());
  return slot;
}

}  // namespace ns_skill_hero
