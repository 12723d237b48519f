// ns_unit::unit_skill_berserker_bleeding: the slot of the berserker's bleeding: it targets like an
// active skill but can be used without targets, and counts as fired whether or not its object
// could be made.
#pragma once

#include "src/model/battle/rules/skill/unit_skill_active.h"

namespace ns_unit {

class unit_skill_berserker_bleeding : public unit_skill_active {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_berserker_bleeding";

  explicit unit_skill_berserker_bleeding(unit* in_owner);

  // True whatever the object gave; false only without owner.
  bool use_skill(const std::vector<unit*>& in_target_list, bool in_need_notice,
                 const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                 ns_skill::skill_enum::target_type in_target_type) override;
  // The plain slot's test: no targets needed.
  bool is_enable_use() const override { return unit_skill_abstract::is_enable_use(); }
  bool use_bleeding() { return false; }
};

}  // namespace ns_unit
