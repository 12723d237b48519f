/*
 * Holds what the slots share: firing through the skill object manager and testing the owner's
 * record for remaining uses. Both depend on the owner handle, so after dispose neither can
 * succeed.
 */
#include "src/model/battle/rules/skill/unit_skill_abstract.h"

#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

unit_skill_abstract::unit_skill_abstract(unit* in_owner, ns_skill::skill_enum::index in_skill_index,
                                         ns_property::property_enum::index in_property)
    : owner_(in_owner), skill_index_(in_skill_index), property_(in_property) {}

bool unit_skill_abstract::use_skill(const std::vector<unit*>& in_target_list, bool in_need_notice,
                                    const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                                    ns_skill::skill_enum::target_type in_target_type) {
  // The false here comes before the manager is reached; otherwise the result is the manager's own
  // answer.
  if (!in_effect || !owner()) return false;
  return ns_skill_obj::skill_obj_mgr::instance().make_skill(owner(), in_target_list, in_need_notice, in_effect,
                                                            in_target_type);
}

void unit_skill_abstract::dispose() {
  skill_index_ = ns_skill::skill_enum::index::NONE;
  owner_.reset();
}

bool unit_skill_abstract::is_enable_use() const {
  const unit* u = owner();
  if (!u || !u->brain() || !u->data()) return false;
  // The lookup needs both skill and element, so the same skill held under another element does not
  // count. A missing entry makes the slot unusable, as does one without uses left.
  const std::shared_ptr<unit_skill_data> entry = u->data()->get_skill_data(skill_index_, property_);
  return entry && entry->has_enough_skill_count();
}

}  // namespace ns_unit
