// ns_unit::unit_skill_active: the slot of an active skill that needs targets: each refresh finds
// the skill's targets (and its target kind) among the side the owner searches; the slot can be
// used only while its last refresh found some. The targets are held by weak handles until the
// next refresh or reset.
#pragma once

#include <vector>

#include "src/model/battle/rules/skill/unit_skill_abstract.h"

namespace ns_unit {

class unit_skill_active : public unit_skill_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_active";

  unit_skill_active(unit* in_owner, ns_skill::skill_enum::index in_skill_index,
                    ns_property::property_enum::index in_property);

  // False without owner, abilities, record, the owner's entry of this skill, or a table row.
  bool refresh_target() override;
  // Targets and target kind cleared; true.
  bool reset() override;
  bool is_enable_use() const override;

  ns_skill::skill_enum::target_type target_type() const { return target_type_; }
  // The targets of the last refresh still alive as objects.
  std::vector<unit*> target_list() const;
  bool has_target() const;

 private:
  ns_skill::skill_enum::target_type target_type_ = ns_skill::skill_enum::target_type::NONE;
  std::vector<engine::ref<unit>> target_list_;
};

}  // namespace ns_unit
