/*
 * Copies ability records and decides whether an ability fires, consulting the buff and skill
 * converters before it rolls a chance.
 */
#include "src/model/battle/rules/ability/ability_stat_data.h"

#include "src/model/battle/objects/converter_ability_buff_mgr.h"
#include "src/model/battle/objects/converter_ability_skill_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_ability {

bool ability_stat_data::clone(const ability_stat_data* in_src) {
  if (!in_src) return false;
  index_ = in_src->index_;
  probability_ = in_src->probability_;
  ratio_ = in_src->ratio_;
  cooltime_ = in_src->cooltime_;
  duration_ = in_src->duration_;
  target_type_ = in_src->target_type_;
  src_stat_index_ = in_src->src_stat_index_;
  // Allocates a new number instead of sharing the pointer, so a later change to one record's
  // number cannot show up in the other.
  if (in_src->ratio_infinity_) ratio_infinity_ = std::make_shared<number>(*in_src->ratio_infinity_);
  return true;
}

bool ability_stat_data::is_enable_use(float in_ratio, bool in_need_check_ratio) const {
  if (target_type_ == target_type_t::NONE) return false;
  // The limit itself passes: with in_ratio 0.25, a ratio of 0.25 goes on and 0.2 is refused.
  if (in_need_check_ratio && ratio_ < in_ratio) return false;
  // Abilities that lay a buff return before the roll, so their probability is not read here.
  if (converter_ability_buff_mgr::instance().get_buff_index(index_) != ns_buff::buff_enum::index::NONE) return true;
  const auto skill_index = converter_ability_skill_mgr::instance().get_skill_index(index_);
  if (skill_index != ns_skill::skill_enum::index::NONE) {
    const auto skill = ns_skill::skill_mgr::instance().get_data(skill_index);
    if (skill && skill->buff_index() != ns_buff::buff_enum::index::NONE) return true;
  }
  return util_mgr::instance().is_random_prob_ok(probability_);
}

}  // namespace ns_ability
