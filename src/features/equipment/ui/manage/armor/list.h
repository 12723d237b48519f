// ns_equipment::manage::armor::list: the grid of the armours: those a chapter rewards first, in
// chapter order, then the rest in table order; a crowdfund armour only once the player owns it.
#pragma once

#include <memory>
#include <vector>

#include "src/framework/list_view/list_view_controller_ui_hv.h"
#include "src/features/equipment/ui/manage/armor/item.h"
#include "src/features/equipment/ui/manage/armor/item_data.h"

namespace ns_equipment::manage::armor {

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.armor.list";
  using row_ptr = std::shared_ptr<ns_equipment::equipment_data>;

  // Recycles every tile, then one per listed armour for that scene and set. False before the
  // list is set up.
  bool make_items(ns_scene::scene_enum::index in_scene_index, int in_set_index);
  // Every armour row of the table, chapter armours first by chapter, the others after them in
  // table order (a fresh list).
  static std::vector<row_ptr> make_armor_list();
  // An armour with its armour row, listed unless it is a crowdfund armour the player lacks.
  static bool is_show_enable(const row_ptr& in_row);
};

}  // namespace ns_equipment::manage::armor
