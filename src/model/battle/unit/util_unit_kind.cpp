/*
 * Fills a newly made unit from its table row, and passes a unit's side, kind and index to unit_mgr
 * for the team-wide buffs.
 */
#include "src/model/battle/unit/util_unit_kind.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_local_data.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit {

bool util_unit_kind::init_from_row(unit* in_unit, const unit_local_data* in_row, int in_unit_sub_type) {
  // These checks come before the first change, so a refusal here leaves the unit untouched; a
  // false from init_after() comes when events, name, stats and boxes have already been handled.
  if (!in_unit || !in_row || !in_row->base_stat() || !in_unit->data()) return false;
  in_unit->add_event();
  in_unit->data()->set_name_info(in_row->name(), in_row->name_sub_type());
  in_unit->data()->set_base_stat_info(in_row->base_stat().get(), in_unit_sub_type);
  in_unit->set_rect();
  return in_unit->init_after();
}

bool util_unit_kind::refresh_global_buff_ability(const unit* in_unit) {
  if (!in_unit) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the buffs are chosen as for scene GAME.
  const auto scene = scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
  return unit_mgr::instance().refresh_global_buff_ability(in_unit->ability_data(), in_unit->team(),
                                                          in_unit->unit_type(), in_unit->index(), scene, nullptr);
}

}  // namespace ns_unit
