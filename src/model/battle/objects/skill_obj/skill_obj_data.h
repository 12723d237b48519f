// ns_skill_obj::skill_obj_data: one request for a skill's object: the effect it carries, the unit
// that used the skill, the targets it reaches and the target kind. Made by the skill object
// manager for each use; the units are held by weak handles, so a request outlives its units.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/skill/skill_effect_data.h"
#include "src/model/battle/objects/skill_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_skill_obj {

class skill_obj_data {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_data";

  skill_obj_data(std::shared_ptr<ns_skill::skill_effect_data> in_effect, ns_unit::unit* in_from,
                 const std::vector<ns_unit::unit*>& in_target_list, ns_skill::skill_enum::target_type in_target_type);

  const std::shared_ptr<ns_skill::skill_effect_data>& skill_effect_data() const { return effect_; }
  ns_unit::unit* from() const { return from_.get(); }
  const std::vector<engine::ref<ns_unit::unit>>& target_list() const { return target_list_; }
  ns_skill::skill_enum::target_type target_type() const { return target_type_; }
  // The effect's skill and element; NONE without an effect.
  ns_skill::skill_enum::index skill_index() const {
    return effect_ ? effect_->skill_index() : ns_skill::skill_enum::index::NONE;
  }
  ns_property::property_enum::index property() const {
    return effect_ ? effect_->property() : ns_property::property_enum::index::NONE;
  }

 private:
  std::shared_ptr<ns_skill::skill_effect_data> effect_;
  engine::ref<ns_unit::unit> from_;
  std::vector<engine::ref<ns_unit::unit>> target_list_;
  ns_skill::skill_enum::target_type target_type_;
};

}  // namespace ns_skill_obj
