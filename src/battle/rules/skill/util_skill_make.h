// ns_unit::util_skill_make: makes the object of a unit's skill slot for its skill. The slot
// kinds come with the skill slots; until then no skill has an object, so a unit fires only its
// normal attack. Stateless, shared.
#pragma once

#include <memory>

#include "src/battle/objects/skill_enum.h"
#include "src/battle/rules/property_enum.h"

namespace ns_unit {

class unit;
class unit_skill_abstract;

class util_skill_make {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill_make";

  static util_skill_make& instance();

  // The slot object of that skill for the unit; null when the skill has none.
  std::shared_ptr<unit_skill_abstract> make_unit_skill(unit* in_unit, ns_skill::skill_enum::index in_skill_index,
                                                       ns_property::property_enum::index in_property,
                                                       bool in_is_delay) const;

 private:
  util_skill_make() = default;
};

}  // namespace ns_unit
