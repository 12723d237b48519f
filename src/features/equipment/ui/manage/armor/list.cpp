/*
 * Fills the armour grid. make_items() takes the rows sorted by make_armor_list(), drops those
 * is_show_enable() refuses and adds one data item for each of the rest, all with the same scene
 * and set.
 */
#include "src/features/equipment/ui/manage/armor/list.h"

#include <algorithm>
#include <limits>

#include "src/services/game/converter_armor_chapter_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/local_data.h"

namespace ns_equipment::manage::armor {

bool list::make_items(ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  if (!data_items()) return false;
  RecycleAll();
  for (const row_ptr& row : make_armor_list()) {
    if (!row || !is_show_enable(row)) continue;
    AddDataItem(std::make_shared<item_data>(row, in_scene_index, in_set_index));
  }
  ViewUpdate(true);
  return true;
}

std::vector<list::row_ptr> list::make_armor_list() {
  std::vector<row_ptr> rows;
  if (const auto table = local_data::instance().get_data_list_using_type(equipment_enum::type::ARMOR)) {
    // Copies the row pointers, so the sort below leaves the table's own order alone.
    rows.assign(table->begin(), table->end());
  }
  const converter_armor_chapter_mgr& chapters = converter_armor_chapter_mgr::instance();
  // A chapter below 1 means none: such rows go last and keep their table order.
  auto rank = [&chapters](const row_ptr& in_row) {
    const int chapter = in_row ? chapters.get_chapter(in_row->index) : -1;
    return chapter >= 1 ? chapter : std::numeric_limits<int>::max();
  };
  // Stable, so equal ranks keep their table order: chapters 3, 0, 1, -1 come out as 1, 3, 0, -1.
  std::stable_sort(rows.begin(), rows.end(), [&rank](const row_ptr& a, const row_ptr& b) { return rank(a) < rank(b); });
  return rows;
}

bool list::is_show_enable(const row_ptr& in_row) {
  if (!in_row) return false;
  const auto armor = equipment_mgr::instance().get_armor_data(in_row->index);
  if (!armor) return false;
  // A crowdfund armour shows up only once the player has it; the other types are listed whether
  // owned or not.
  return armor->armor_type != static_cast<int>(equipment_enum::armor_type::CROWDFUND) ||
         equipment_info_mgr_my::instance().is_exist_equipment(in_row->index);
}

}  // namespace ns_equipment::manage::armor
