// ns_hero::manage::levelup::list: the four stat level-up lines of the hero, attack, critical
// ratio, critical probability and HP, in that order.
#pragma once

#include "engine/core/app.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/features/hero/ui/levelup/item.h"
#include "src/features/hero/ui/levelup/item_data.h"

namespace ns_hero::manage::levelup {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_hero.manage.levelup.list";

  // Recycles every row, then the four lines; false before the list is set up.
  bool make_items();
  // The live row of a line; null when it is not on screen.
  item* get_item(item_data::levelup_index_t in_index) const;
};

}  // namespace ns_hero::manage::levelup
