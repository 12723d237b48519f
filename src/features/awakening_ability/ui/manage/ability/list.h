// ns_awakening_ability::manage::ability::list: the 20 slot rows of the ABILITY tab. Building it
// opens the slots the hero's awakening level has earned and the store lacks.
#pragma once

#include "engine/core/app.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/features/awakening_ability/ui/manage/ability/item.h"
#include "src/features/awakening_ability/ui/manage/ability/item_data.h"

namespace ns_awakening_ability::manage::ability {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.manage.ability.list";

  // Recycles every row, catches the opened slots up to the hero's awakening level, then one row
  // per slot number 0 to 19; false before the list is set up or without the hero.
  bool make_items();
  // The live row of a slot; null when it is not on screen.
  item* get_item(int in_slot) const;
};

}  // namespace ns_awakening_ability::manage::ability
