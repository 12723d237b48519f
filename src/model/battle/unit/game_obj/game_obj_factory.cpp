/*
 * Chooses a template path for a record and has the base factory build the object from it. A
 * ghost's path comes from the unit it copies, and an empty path at any point means falling back to
 * the row's own file name.
 */
#include "src/model/battle/unit/game_obj/game_obj_factory.h"

#include <any>

#include "engine/resources/templates.h"

#include "src/model/battle/unit/game_obj/game_obj.h"
#include "src/model/battle/unit/game_obj/game_obj_make_data.h"
#include "src/model/battle/unit/game_obj/game_obj_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit::game_obj {

// The element may hold the ghost data by value or by shared pointer. The pointer form of any_cast
// yields null on a mismatch instead of throwing, so each form can be tried in turn. The result
// points into data the list holds, so it must not outlive that.
const game_obj_ghost_data* game_obj_factory::get_ghost_data(const obj_list& in_additional_info_list) {
  if (!in_additional_info_list || in_additional_info_list->empty()) return nullptr;
  const std::any& first = in_additional_info_list->front();
  if (const auto* value = std::any_cast<game_obj_ghost_data>(&first)) return value;
  if (const auto* ptr = std::any_cast<std::shared_ptr<game_obj_ghost_data>>(&first)) return ptr->get();
  return nullptr;
}

unit* game_obj_factory::make(const std::shared_ptr<unit_make_data>& in_make_data) {
  const auto record = std::dynamic_pointer_cast<game_obj_make_data>(in_make_data);
  if (!record) return nullptr;
  const std::shared_ptr<game_obj_data> row = game_obj_mgr::instance().get_data(record->index());
  if (!row) return nullptr;
  const unit_mgr& units = unit_mgr::instance();
  std::string path;
  if (const game_obj_ghost_data* ghost = get_ghost_data(record->additional_info_list())) {
    // Clearing the path is what sends a ghost on to the row's template below.
    path = units.get_ghost_file_path(ghost->unit_type(), ghost->unit_index());
    // A copied unit without a ghost template of its own is drawn with the object's template.
    if (!path.empty() && !engine::templates::contains(path)) path.clear();
  }
  if (path.empty()) path = units.get_file_path(unit_enum::unit_type::GAME_OBJ, row->filename());
  if (path.empty()) return nullptr;
  return make_kind_from_template<game_obj>(path, in_make_data);
}

}  // namespace ns_unit::game_obj
