/*
 * Builds and deep-copies the effect record that one use of a skill carries. The constructor stores
 * the pointers it is given, so the record shares those objects with whoever else holds them, while
 * clone makes new ones, so that changing one effect's numbers leaves the other alone.
 */
#include "src/model/battle/objects/skill/skill_effect_data.h"

#include <utility>

namespace ns_skill {

skill_effect_data::skill_effect_data(skill_enum::index in_skill_index, float in_duration, float in_ratio,
                                     float in_probability, ns_buff::buff_enum::index in_buff_index,
                                     std::shared_ptr<ns_unit::hurt_dps_data> in_dps_data,
                                     std::shared_ptr<number> in_damage, bool in_is_enable_knock_back,
                                     std::shared_ptr<number> in_attack, float in_critical_ratio,
                                     bool in_is_enable_dodge, float in_range_circle,
                                     ns_property::property_enum::index in_property)
    : skill_index_(in_skill_index),
      duration_(in_duration),
      ratio_(in_ratio),
      probability_(in_probability),
      buff_index_(in_buff_index),
      dps_data_(std::move(in_dps_data)),
      damage_(std::move(in_damage)),
      is_enable_knock_back_(in_is_enable_knock_back),
      attack_(std::move(in_attack)),
      critical_ratio_(in_critical_ratio),
      is_enable_dodge_(in_is_enable_dodge),
      range_circle_(in_range_circle),
      property_(in_property) {}

bool skill_effect_data::clone(const skill_effect_data* in_source) {
  // Tested before the first write, so a null source leaves this effect as it was.
  if (!in_source) return false;
  skill_index_ = in_source->skill_index_;
  duration_ = in_source->duration_;
  ratio_ = in_source->ratio_;
  probability_ = in_source->probability_;
  buff_index_ = in_source->buff_index_;
  dps_data_ = clone_dps_data(in_source);
  // After a clone damage_ and attack_ are non-null even where the source held null, unlike a
  // default-constructed effect, in which both are null.
  damage_ = in_source->damage_ ? std::make_shared<number>(*in_source->damage_) : std::make_shared<number>();
  attack_ = in_source->attack_ ? std::make_shared<number>(*in_source->attack_) : std::make_shared<number>();
  is_enable_knock_back_ = in_source->is_enable_knock_back_;
  critical_ratio_ = in_source->critical_ratio_;
  is_enable_dodge_ = in_source->is_enable_dodge_;
  range_circle_ = in_source->range_circle_;
  property_ = in_source->property_;
  return true;
}

std::shared_ptr<ns_unit::hurt_dps_data> skill_effect_data::clone_dps_data(const skill_effect_data* in_source) {
  // The null stays null here, unlike the two numbers, so readers of a cloned effect still have to
  // test dps_data.
  if (!in_source || !in_source->dps_data_) return nullptr;
  return std::make_shared<ns_unit::hurt_dps_data>(in_source->dps_data_.get());
}

}  // namespace ns_skill
