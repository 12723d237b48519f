// ns_unit::unit_skill_data: one skill slot of a unit: the skill, its ratio, probability,
// cooldown, duration, radius, target kind, element, mana cost, use counter and limit, and the
// hero skill it was made from (the hero's kit fills a hero skill's slot). A plain record, owned by
// the unit's record (unit_data).
#pragma once

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_unit {

class unit_skill_data {
 public:
  using skill_index = ns_skill::skill_enum::index;
  using target_kind = ns_skill::skill_enum::target_type;
  using property_index = ns_property::property_enum::index;
  using hero_skill_index = ns_skill_hero::skill_hero_enum::index;

  // Every number -1, the use counter 0.
  unit_skill_data() { init(); }

  bool init();
  // Ratio and probability 0, the use counter 0, everything else -1; true.
  bool reset();
  // Use counter 0, no use limit; true.
  bool reset_use_count() {
    use_count_ = 0;
    use_count_max_ = -1;
    return true;
  }
  void dispose() { init(); }

  // A skill, a ratio and a probability above 0 and a target kind.
  bool is_valid() const {
    return index_ != skill_index::NONE && ratio_ > 0.0f && probability_ > 0.0f && target_type_ != target_kind::NONE;
  }
  // No limit (0 or below), or fewer uses than the limit.
  bool has_enough_skill_count() const { return use_count_max_ <= 0 || use_count_ < use_count_max_; }

  skill_index index() const { return index_; }
  void set_index(skill_index in_value) { index_ = in_value; }
  float ratio() const { return ratio_; }
  void set_ratio(float in_value) { ratio_ = in_value; }
  float probability() const { return probability_; }
  void set_probability(float in_value) { probability_ = in_value; }
  // Seconds.
  float cooltime() const { return cooltime_; }
  void set_cooltime(float in_value) { cooltime_ = in_value; }
  float duration() const { return duration_; }
  void set_duration(float in_value) { duration_ = in_value; }
  float range_circle() const { return range_circle_; }
  void set_range_circle(float in_value) { range_circle_ = in_value; }
  target_kind target_type() const { return target_type_; }
  void set_target_type(target_kind in_value) { target_type_ = in_value; }
  property_index property() const { return property_; }
  void set_property(property_index in_value) { property_ = in_value; }
  // A remaining cooldown the record can carry; no battle rule reads it.
  float remain_cooltime() const { return remain_cooltime_; }
  void set_remain_cooltime(float in_value) { remain_cooltime_ = in_value; }
  int use_count() const { return use_count_; }
  void set_use_count(int in_value) { use_count_ = in_value; }
  int use_count_max() const { return use_count_max_; }
  void set_use_count_max(int in_value) { use_count_max_ = in_value; }
  // The mana a hero pays when the skill is chosen.
  int mp() const { return mp_; }
  void set_mp(int in_value) { mp_ = in_value; }
  hero_skill_index skill_hero_index() const { return skill_hero_index_; }
  void set_skill_hero_index(hero_skill_index in_value) { skill_hero_index_ = in_value; }

 private:
  skill_index index_ = skill_index::NONE;
  float ratio_ = -1.0f;
  float probability_ = -1.0f;
  float cooltime_ = -1.0f;
  float duration_ = -1.0f;
  float range_circle_ = -1.0f;
  target_kind target_type_ = target_kind::NONE;
  property_index property_ = property_index::NONE;
  float remain_cooltime_ = -1.0f;
  int use_count_ = 0;
  int use_count_max_ = -1;
  int mp_ = -1;
  hero_skill_index skill_hero_index_ = hero_skill_index::NONE;
};

}  // namespace ns_unit
