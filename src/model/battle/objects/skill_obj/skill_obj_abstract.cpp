/*
 * Binds a skill object to one use, all or nothing: the three handles are checked before the first
 * is moved, so a refused call keeps the earlier binding.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_abstract.h"

namespace ns_skill_obj {

bool skill_obj_abstract::init(std::shared_ptr<ns_skill::skill_data> in_skill_data, std::shared_ptr<skill_obj_data> in_data,
                              std::shared_ptr<const skill_obj_info> in_info, int in_target_index) {
  (void)in_target_index;
  if (!in_skill_data || !in_data || !in_info) return false;
  skill_data_ = std::move(in_skill_data);
  skill_obj_data_ = std::move(in_data);
  skill_obj_info_ = std::move(in_info);
  return true;
}

}  // namespace ns_skill_obj
