// ns_equipment::manage::armor::item: a tile of the armour grid: the armour on the hero's figure as
// the player owns it in the tile's scene and set (level, worn mark), or dimmed with the chapter
// that rewards it. A tap opens the armour's overview. Made by the list from the tile template.
#pragma once

#include "src/services/app/ui/pic/pic_armor.h"
#include "src/services/app/ui/widget/pic_cell.h"
#include "src/features/equipment/ui/manage/armor/item_data.h"

namespace ns_equipment::manage::armor {

class item : public pic_cell<item, item_data, ns_pic::pic_armor> {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.armor.item";

  // The picture of the tile's row; false without data.
  bool refresh() override;

 protected:
  void show_overview() override;
};

}  // namespace ns_equipment::manage::armor
