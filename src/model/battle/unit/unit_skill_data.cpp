#include "src/model/battle/unit/unit_skill_data.h"

#include "src/features/skill_hero/skill_hero_info.h"

namespace ns_unit {

unit_skill_data::unit_skill_data(const ns_skill_hero::skill_hero_info* in_info) {
  init();
  if (!in_info) return;
  index_ = in_info->skill_index();
  ratio_ = in_info->ratio();
  probability_ = in_info->prob();
  cooltime_ = in_info->cooltime();
  duration_ = in_info->duration();
  range_circle_ = in_info->range_circle();
  target_type_ = in_info->target_type();
  mp_ = in_info->mp();
  skill_hero_index_ = in_info->skill_hero_index();
}

bool unit_skill_data::init() {
  index_ = skill_index::NONE;
  ratio_ = -1.0f;
  probability_ = -1.0f;
  cooltime_ = -1.0f;
  duration_ = -1.0f;
  range_circle_ = -1.0f;
  target_type_ = target_kind::NONE;
  property_ = property_index::NONE;
  remain_cooltime_ = -1.0f;
  use_count_ = 0;
  use_count_max_ = -1;
  mp_ = -1;
  skill_hero_index_ = hero_skill_index::NONE;
  return true;
}

bool unit_skill_data::reset() {
  init();
  ratio_ = 0.0f;
  probability_ = 0.0f;
  return true;
}

}  // namespace ns_unit
