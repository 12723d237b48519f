/*
 * Answers questions about game objects for the rest of the battle code. Row lookups end in the
 * local_data table, and a UI path is built from the file name of the row found there. Kind tests
 * compare plain index numbers and need no row, nor does opening the overview popup. Both summon
 * calls return null on every path, so their callers must cope with getting no record. The manager
 * has no fields; the one thing a summon call changes is the list passed to it.
 */
#include "src/model/battle/unit/game_obj/game_obj_mgr.h"

#include <any>
#include <vector>

#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/unit/game_obj/local_data.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/services/game/lang_mgr.h"

namespace ns_unit::game_obj {

game_obj_mgr& game_obj_mgr::instance() {
  static game_obj_mgr mgr;
  return mgr;
}

std::shared_ptr<game_obj_data> game_obj_mgr::get_data(game_obj_enum::index in_index) const {
  return get_data(static_cast<int>(in_index));
}

std::shared_ptr<game_obj_data> game_obj_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

std::string game_obj_mgr::get_ui_path(game_obj_enum::index in_index) const {
  const std::shared_ptr<game_obj_data> row = get_data(in_index);
  return row ? get_ui_path(row->filename()) : std::string();
}

std::string game_obj_mgr::get_ui_path(const std::string& in_filename) {
  // An empty name stops here, because filling it in would give a path that ends at the folder.
  if (in_filename.empty()) return {};
  return lang_mgr::fill_placeholder(UI_PATH, 0, in_filename);
}

bool game_obj_mgr::is_exact_type(const unit* in_unit, game_obj_enum::index in_index) {
  return in_unit && is_exact_type(in_unit->unit_type(), in_unit->index(), in_index);
}

bool game_obj_mgr::is_exact_type(unit_enum::unit_type in_unit_type, int in_unit_index,
                                 game_obj_enum::index in_index) {
  // Both parts are needed: an index is only unique within its unit type, so a hero with index 0
  // must not pass for GHOST, which is also 0.
  return in_unit_type == unit_enum::unit_type::GAME_OBJ && in_unit_index == static_cast<int>(in_index);
}

std::shared_ptr<game_obj_make_data> game_obj_mgr::make_data_using_summon(game_obj_enum::index, const unit*,
                                                                         unit_list_abstract*, bool, float, float,
                                                                         float, float, float, float, const obj_list&,
                                                                         float, unit_enum::make_type) const {
  return nullptr;
}

std::shared_ptr<game_obj_make_data> game_obj_mgr::make_data_using_summon(
    game_obj_enum::index, unit_list_abstract* in_list, const unit_stat* in_summoner_stat,
    const ns_ability::ability_container*, int, std::int64_t, std::int64_t, std::int64_t, int, bool, float, float,
    float, float, float, float, const obj_list&, float, unit_enum::make_type in_make_type) const {
  const int make_type = static_cast<int>(in_make_type);
  // The test relies on the declared order of make_type: a value placed between these two
  // enumerators counts as a summon too.
  const bool is_summon = make_type >= static_cast<int>(unit_enum::make_type::SUMMON_USING_ATTACK) &&
                         make_type <= static_cast<int>(unit_enum::make_type::DROOBY);
  // The id is used up although null is returned, so the list's later ids move on by one.
  if (in_summoner_stat && in_list && in_list->factory() && is_summon) in_list->add_item_id();
  return nullptr;
}

bool game_obj_mgr::show_overview(game_obj_enum::index in_index, std::int64_t in_lv) const {
  if (in_index == game_obj_enum::index::NONE) return false;
  // The popup gets its values by position and exact type: first the enum index, then a
  // std::int64_t level. An any_cast to int would fail for either.
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index, in_lv});
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::GAME_OBJ_OVERVIEW, params);
}

}  // namespace ns_unit::game_obj
