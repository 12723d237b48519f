/*
 * Ties one animated object to one entry of the use's target list, for its place as well as its
 * effect.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_mono_rig_each.h"

#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_transform.h"

namespace ns_skill_obj {

ns_unit::unit* skill_obj_mono_rig_each::get_target() const {
  // The index is -1 until init sets it, so an object not yet bound has no target.
  if (!skill_obj_data_ || target_index_ < 0) return nullptr;
  const auto& list = skill_obj_data_->target_list();
  if (target_index_ >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(target_index_)].get();
}

bool skill_obj_mono_rig_each::refresh_pos() {
  if (!skill_obj_data_ || !skill_obj_info_) return false;
  const ns_unit::unit* target = get_target();
  if (!target) return false;
  const engine::vec2 p = util_transform::instance().calc_pos(skill_obj_info_->show_pos(), target->center_x(),
                                                             target->center_y(), target->width_half(),
                                                             target->height_half());
  transform().set_local_position({p.x, p.y, 0.0f});
  return true;
}

bool skill_obj_mono_rig_each::do_effect() {
  if (did_do_effect_ || did_complete_) return false;
  ns_unit::unit* target = get_target();
  if (!target) return false;
  // Set only once a target is found; without one the frame step keeps counting and can still
  // complete the object.
  did_do_effect_ = true;
  if (is_main_target()) shake();
  // Goes round the base's do_effect, which would serve the whole list: three objects on three
  // targets would then apply nine effects.
  return skill_obj_mgr::instance().do_effect_each(skill_obj_data_, target, true);
}

}  // namespace ns_skill_obj
