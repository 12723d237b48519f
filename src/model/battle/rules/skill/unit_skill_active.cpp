/*
 * Finds and keeps the targets of an active skill. refresh_target fills the target kind and list
 * that has_target, target_list and is_enable_use then read, so a slot never refreshed, or reset
 * since, has no targets and cannot be used.
 */
#include "src/model/battle/rules/skill/unit_skill_active.h"

#include <optional>

#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/skill/util_skill.h"
#include "src/model/battle/rules/skill/util_skill_target.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

unit_skill_active::unit_skill_active(unit* in_owner, ns_skill::skill_enum::index in_skill_index,
                                     ns_property::property_enum::index in_property)
    : unit_skill_abstract(in_owner, in_skill_index, in_property) {}

bool unit_skill_active::refresh_target() {
  unit* u = owner();
  if (!u) return false;
  // Cleared before the checks below, so a refresh that fails midway leaves no targets from the
  // previous one.
  reset();
  const ns_ability::ability_container* abilities = u->ability_data();
  if (!abilities || !u->data()) return false;
  const std::shared_ptr<unit_skill_data> entry = u->data()->get_skill_data(skill_index(), property());
  if (!entry || entry->index() != skill_index()) return false;
  // The abilities decide which skill stands for this slot's skill. From here the table row and the
  // search use the found skill, while the target kind and range still start from the entry of the
  // slot's own skill.
  const ns_skill::skill_enum::index skill = util_skill::instance().find_skill_index(abilities, skill_index());
  if (skill == ns_skill::skill_enum::index::NONE) return false;
  const std::shared_ptr<ns_skill::skill_data> row = ns_skill::skill_mgr::instance().get_data(skill);
  if (!row) return false;
  target_type_ = util_skill::instance().get_target_type(abilities, skill, entry->target_type(), false);
  const std::optional<std::vector<unit*>> found = util_skill_target::instance().find_target(
      u->team_for_find_target(), u, skill, row->action_type(), target_type_, row->target_team(), true,
      entry->range_circle());
  if (found) {
    target_list_.reserve(found->size());
    for (unit* t : *found) target_list_.emplace_back(t);
  }
  // True means the search ran, not that it found anybody; callers must ask has_target for that.
  return true;
}

bool unit_skill_active::reset() {
  target_type_ = ns_skill::skill_enum::target_type::NONE;
  target_list_.clear();
  return true;
}

bool unit_skill_active::is_enable_use() const { return has_target() && unit_skill_abstract::is_enable_use(); }

// Skips handles whose unit is gone and keeps the order of the rest. The raw pointers are for
// immediate use, not for keeping.
std::vector<unit*> unit_skill_active::target_list() const {
  std::vector<unit*> alive;
  alive.reserve(target_list_.size());
  for (const engine::ref<unit>& t : target_list_) {
    if (unit* u = t.get()) alive.push_back(u);
  }
  return alive;
}

// Tests the handles rather than the list's size: with three stored targets all destroyed since the
// refresh, the size is still 3 but the answer is false.
bool unit_skill_active::has_target() const {
  for (const engine::ref<unit>& t : target_list_) {
    if (t) return true;
  }
  return false;
}

}  // namespace ns_unit
