// ns_unit::unit_skill_transform: the base of the slots that turn their owner into something else:
// a summoning slot makes the new form, and ten frames later the owner dies (without its
// before-death abilities, outside the dead list). Without a summoning slot the skill does
// nothing.
#pragma once

#include <memory>

#include "src/model/battle/rules/skill/unit_skill_abstract.h"
#include "src/model/battle/rules/skill/unit_skill_make_obj.h"

namespace ns_unit {

class unit_skill_transform : public unit_skill_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_transform";
  static constexpr int DEAD_DELAY_FRAME = 10;

  // False without owner or summoning slot, or when the summoning slot refuses; else the owner's
  // death is timed; true.
  bool use_skill(const std::vector<unit*>& in_target_list, bool in_need_notice,
                 const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                 ns_skill::skill_enum::target_type in_target_type) override;
  void dispose() override;

  unit_skill_make_obj* make_obj_slot() const { return unit_skill_make_obj_.get(); }
  bool need_delay() const { return need_delay_; }

 protected:
  unit_skill_transform(unit* in_owner, ns_skill::skill_enum::index in_skill_index,
                       std::shared_ptr<unit_skill_make_obj> in_make_obj, bool in_need_delay)
      : unit_skill_abstract(in_owner, in_skill_index, ns_property::property_enum::index::NONE),
        unit_skill_make_obj_(std::move(in_make_obj)),
        need_delay_(in_need_delay) {}

 private:
  std::shared_ptr<unit_skill_make_obj> unit_skill_make_obj_;
  bool need_delay_ = true;
};

}  // namespace ns_unit
