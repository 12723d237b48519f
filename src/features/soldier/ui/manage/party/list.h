// ns_soldier::manage::party::list: the three slots of one party, shown slot 2 first and slot 0
// last.
#pragma once

#include "engine/core/app.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/features/soldier/ui/manage/party/item.h"
#include "src/features/soldier/ui/manage/party/item_data.h"

namespace ns_soldier::manage::party {

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.party.list";

  // False before set-up or for scene NONE.
  bool make_items(ns_scene::scene_enum::index in_scene_index, int in_set_index);
  // The live row of a slot; null when not on screen.
  item* get_item(int in_slot) const;
};

}  // namespace ns_soldier::manage::party
