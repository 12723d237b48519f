// ns_hero::manage::skill::list: the skill tab's tree grid, one row per tree order from 0 up to the
// first order no skill of the table holds.
#pragma once

#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/features/hero/ui/skill/item.h"
#include "src/features/hero/ui/skill/item_data.h"

namespace ns_hero::manage::skill {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_hero.manage.skill.list";
  static constexpr int MAX_ORDER = 999;

  // Recycles every row, then one per tier; false before the list is set up.
  bool make_items(ns_scene::scene_enum::index in_scene_index, int in_set_index);
  // Whether any skill of the table sits at that tree order; false for a negative one.
  static bool is_exist_skill(int in_order);
  // Every row takes the filter and the live rows redraw; false without rows.
  bool set_visible_type(visible_type in_type);
  // The live row of a tier; null when it is not on screen.
  item* get_item_using_order(int in_order) const;
};

}  // namespace ns_hero::manage::skill
