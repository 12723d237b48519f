// ns_unit::util_ability: questions about a unit's abilities and the withdrawal of what one maker
// gave: every ability entry the maker made (lasting abilities stay, a stat entry loses only that
// maker's part) and the lasting stat buffs (id 9992) it laid on a unit's float stats. The
// team-wide buffs call it when a maker's abilities leave its side. Stateless, shared.
#pragma once

#include <vector>

#include "src/model/battle/rules/ability_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_unit {

class unit;

class util_ability {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability";
  using ability = ns_ability::ability_enum::index;

  static util_ability& instance();

  // The unit's (or container's) container holds an entry under the index; false for NONE or a
  // missing unit or container.
  bool has_ability(const unit* in_unit, ability in_index) const;
  bool has_ability(const ns_ability::ability_container* in_ability_data, ability in_index) const;
  // The container's flag for the index.
  bool has_ability_bool(const unit* in_unit, ability in_index) const;
  bool has_ability_bool(const ns_ability::ability_container* in_ability_data, ability in_index) const;

  // Withdraws from the unit's container what the maker made.
  bool remove_ability(unit* in_unit, const unit* in_maker_unit) const;
  // Every index, in the container's order, whose ability is not lasting and whose entry that
  // maker made, removed unforced; false for a missing container or maker, a maker without side
  // or id, or an empty container.
  bool remove_ability(ns_ability::ability_container* in_ability_data, const unit* in_maker_unit) const;
  // Each listed index (NONE skipped) removed unforced; false for a missing container or maker,
  // else whether the list held any index.
  bool remove_ability_using_list(ns_ability::ability_container* in_ability_data, const std::vector<ability>& in_list,
                                 const unit* in_maker_unit) const;
  bool remove_ability_internal(ns_ability::ability_container* in_ability_data, ability in_index,
                               const unit* in_maker_unit) const;
  // The lasting stat buffs the maker laid on each float stat of the unit (attack and HP keep
  // theirs), each touched stat recalculated; false for a missing unit, maker or stat set, no
  // float stats, or a maker without side or id.
  bool remove_stat(unit* in_unit, const unit* in_maker_unit) const;

 private:
  util_ability() = default;
};

}  // namespace ns_unit
