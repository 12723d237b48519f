/*
 * Answers whether a unit holds an ability and takes back what one maker gave it. The unit
 * overloads check their pointers and hand the unit's container to the container overloads, which
 * do the work. Withdrawal runs in two passes: the maker's entries are picked by team and id, then
 * removed by index. Stat buffs lie outside the ability container, so remove_stat has to be called
 * separately for them.
 */
#include "src/model/battle/rules/ability/util_ability.h"

#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

namespace {

// A maker is matched by team and id, so it needs both: id 0 counts, a negative id such as -1 does
// not.
bool is_maker_valid(const unit* in_maker_unit) {
  return in_maker_unit && in_maker_unit->team() != ns_team::team_enum::team_type::NONE && in_maker_unit->id() >= 0;
}

}  // namespace

util_ability& util_ability::instance() {
  static util_ability util;
  return util;
}

bool util_ability::has_ability(const unit* in_unit, ability in_index) const {
  if (in_index == ability::NONE || !in_unit) return false;
  return has_ability(in_unit->ability_data(), in_index);
}

bool util_ability::has_ability(const ns_ability::ability_container* in_ability_data, ability in_index) const {
  return in_ability_data && in_index != ability::NONE && in_ability_data->get_item(in_index) != nullptr;
}

bool util_ability::has_ability_bool(const unit* in_unit, ability in_index) const {
  if (in_index == ability::NONE || !in_unit) return false;
  return has_ability_bool(in_unit->ability_data(), in_index);
}

bool util_ability::has_ability_bool(const ns_ability::ability_container* in_ability_data, ability in_index) const {
  return in_ability_data && in_index != ability::NONE && in_ability_data->has_ability_bool(in_index);
}

bool util_ability::remove_ability(unit* in_unit, const unit* in_maker_unit) const {
  if (!in_unit || !in_maker_unit) return false;
  return remove_ability(in_unit->ability_data(), in_maker_unit);
}

bool util_ability::remove_ability(ns_ability::ability_container* in_ability_data, const unit* in_maker_unit) const {
  if (!in_ability_data || !is_maker_valid(in_maker_unit)) return false;
  const std::vector<ability>* indices = in_ability_data->index_list();
  if (!indices || indices->empty()) return false;
  // Matches are gathered first and removed afterwards, so the loop never walks the container's own
  // index list while remove_item may be changing it.
  std::vector<ability> made;
  for (ability i : *indices) {
    if (i == ability::NONE || ns_ability::ability_mgr::instance().is_infinity(i)) continue;
    const auto entry = in_ability_data->get_item(i);
    // An index can be listed without yielding an entry here, hence the null test before asking for
    // its maker.
    if (entry && entry->is_proper_maker(in_maker_unit->team(), in_maker_unit->id())) made.push_back(i);
  }
  return remove_ability_using_list(in_ability_data, made, in_maker_unit);
}

bool util_ability::remove_ability_using_list(ns_ability::ability_container* in_ability_data,
                                             const std::vector<ability>& in_list, const unit* in_maker_unit) const {
  if (!in_ability_data || !in_maker_unit) return false;
  bool any = false;
  for (ability i : in_list) {
    if (i == ability::NONE) continue;
    // Set before the removal, whose own result is dropped: a list of NONE and one real index gives
    // true even if remove_item refuses that index.
    any = true;
    in_ability_data->remove_item(i, in_maker_unit, false);
  }
  return any;
}

bool util_ability::remove_ability_internal(ns_ability::ability_container* in_ability_data, ability in_index,
                                           const unit* in_maker_unit) const {
  if (!in_ability_data || !in_maker_unit || in_index == ability::NONE) return false;
  return in_ability_data->remove_item(in_index, in_maker_unit, false);
}

bool util_ability::remove_stat(unit* in_unit, const unit* in_maker_unit) const {
  if (!in_unit || !in_maker_unit) return false;
  unit_stat* stat = in_unit->stat();
  const std::vector<stat_enum::index>* indices = stat ? stat->index_list() : nullptr;
  if (!indices || indices->empty() || !is_maker_valid(in_maker_unit)) return false;
  // Works on a copy of the keys, so nothing done to a stat inside the loop can invalidate the
  // iteration.
  const std::vector<stat_enum::index> keys = *indices;
  for (stat_enum::index i : keys) {
    stat_item_abstract* item = stat->get_stat(i);
    // Recalculates only a stat that really lost a buff; the result below is true even when none
    // did.
    if (item && item->remove_buff_infinity(in_maker_unit->team(), in_maker_unit->id())) item->refresh();
  }
  return true;
}

}  // namespace ns_unit
