/*
 * Copies the caller's targets into handles of its own, in the same order and without filtering, so
 * the caller's list may change or go away once the request is built.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_data.h"

#include "src/model/battle/unit/unit.h"

namespace ns_skill_obj {

skill_obj_data::skill_obj_data(std::shared_ptr<ns_skill::skill_effect_data> in_effect, ns_unit::unit* in_from,
                               const std::vector<ns_unit::unit*>& in_target_list,
                               ns_skill::skill_enum::target_type in_target_type)
    : effect_(std::move(in_effect)), from_(in_from), target_type_(in_target_type) {
  target_list_.reserve(in_target_list.size());
  for (ns_unit::unit* u : in_target_list) target_list_.emplace_back(u);
}

}  // namespace ns_skill_obj
