// ns_unit::util_skill_make: makes the object of a unit's skill slot for its skill, choosing the
// kind from the skill and its table row: the revivals, the ghost summon, the bleeding and the
// boss transform by skill, passive-like skills, active skills that need targets, and the plain
// slot for the rest. Stateless, shared.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/property_enum.h"

namespace ns_unit {

class unit;
class unit_skill_abstract;

class util_skill_make {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill_make";

  static util_skill_make& instance();

  // The slot object of that skill for the unit; null for no skill, no unit or no table row.
  std::shared_ptr<unit_skill_abstract> make_unit_skill(unit* in_unit, ns_skill::skill_enum::index in_skill_index,
                                                       ns_property::property_enum::index in_property,
                                                       bool in_is_delay) const;

 private:
  util_skill_make() = default;
};

}  // namespace ns_unit
