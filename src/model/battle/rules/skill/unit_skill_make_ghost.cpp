/*
 * Supplies the position and the record for the ghost summon, both worked out from the owner.
 */
#include "src/model/battle/rules/skill/unit_skill_make_ghost.h"

#include "src/model/battle/unit/game_obj/game_obj_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit {

float unit_skill_make_ghost::new_pos_x() const { return unit_mgr::new_pos_x_from_unit_forward(owner()); }

std::shared_ptr<unit_make_data> unit_skill_make_ghost::make_data(const obj_list& in_additional_info_list) {
  const unit* u = owner();
  // The slot's element is NONE, set by the summoning base, so the owner's entry must be stored
  // under MAKE_GHOST and NONE. The entry is needed for its duration; without it no record is asked
  // for.
  const std::shared_ptr<unit_skill_data> entry = u && u->data() ? u->data()->get_skill_data(skill_index(), property())
                                                                : nullptr;
  if (!entry) return nullptr;
  return game_obj::game_obj_mgr::instance().make_data_using_summon(
      game_obj_index(), u, unit_list(), true, 0.0f, 0.0f, def_buff_ratio_, 0.0f, 0.0f, entry->duration(),
      in_additional_info_list, 0.0f, make_type());
}

}  // namespace ns_unit
