/*
 * Takes the first unit of the supplied list, or of the search record's candidates without one, so
 * list order decides the target.
 */
#include "src/model/battle/rules/skill/util_skill_target_type.h"

#include "src/model/battle/rules/skill/unit_skill_target_data.h"

namespace ns_unit {

unit* util_skill_target_type::find_target_one(const unit_skill_target_data* in_data,
                                              const std::vector<unit*>* in_new_list) const {
  if (!in_data) return nullptr;
  // A supplied list that is empty still wins: the answer is null, with no fallback to the
  // candidates.
  const std::vector<unit*>& list = in_new_list ? *in_new_list : in_data->target_list();
  return list.empty() ? nullptr : list.front();
}

}  // namespace ns_unit
