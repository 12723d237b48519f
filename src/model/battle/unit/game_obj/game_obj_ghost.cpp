/*
 * Specialises the game object through three overrides, each running the inherited step first and
 * stopping if it fails. The ghost data in the record's extra list supplies the copied unit and the
 * attack share; it is read afresh on each use.
 */
#include "src/model/battle/unit/game_obj/game_obj_ghost.h"

#include <any>

#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit::game_obj {

const game_obj_ghost_data* game_obj_ghost::ghost_data() const {
  const auto& record = make_data();
  if (!record || !record->additional_info_list() || record->additional_info_list()->empty()) return nullptr;
  const std::any& first = record->additional_info_list()->front();
  if (const auto* value = std::any_cast<game_obj_ghost_data>(&first)) return value;
  if (const auto* ptr = std::any_cast<std::shared_ptr<game_obj_ghost_data>>(&first)) return ptr->get();
  return nullptr;
}

bool game_obj_ghost::init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) {
  if (!game_obj::init(in_make_data, in_is_reuse)) return false;
  // The result is ignored, so a ghost whose copied row is missing still initialises and keeps the
  // facing it had.
  set_default_dir();
  return true;
}

bool game_obj_ghost::set_default_dir() {
  const game_obj_ghost_data* ghost = ghost_data();
  if (!ghost || !data()) return false;
  const auto copied = unit_mgr::instance().get_unit_local_data(ghost->unit_type(), ghost->unit_index());
  if (!copied) return false;
  data()->set_default_dir(copied->default_dir());
  return true;
}

bool game_obj_ghost::reset(bool in_need_reset_detail, unit_enum::make_type in_make_type) {
  if (!unit::reset(in_need_reset_detail, in_make_type)) return false;
  if (in_need_reset_detail) set_model_color(default_color());
  return true;
}

bool game_obj_ghost::set_stat_using_stat_ratio(const game_obj_data* in_data) {
  if (!game_obj::set_stat_using_stat_ratio(in_data)) return false;
  const game_obj_ghost_data* ghost = ghost_data();
  if (!ghost || !make_data() || !stat()) return false;
  // Starts again from the record's attack, replacing the value the inherited rule just stored, so
  // the row's attack ratio does not count: attack 200, row ratio 0.5 and ghost ratio 0.3 give 60,
  // not 30. HP keeps the row's ratio.
  number attack(make_data()->unit_attack());
  attack.multiply(ghost->attack_ratio(), true);
  stat()->set_origin_attack(&attack);
  return true;
}

}  // namespace ns_unit::game_obj
