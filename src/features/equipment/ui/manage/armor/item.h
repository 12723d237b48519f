// ns_equipment::manage::armor::item: a tile of the armour grid: the armour on the hero's figure as
// the player owns it in the tile's scene and set (level, worn mark), or dimmed with the chapter
// that rewards it. A tap opens the armour's overview. Made by the list from the tile template.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "src/app/list_view/list_view_item.h"
#include "src/app/ui/pic/pic_armor.h"
#include "src/features/equipment/ui/manage/armor/item_data.h"

namespace ns_equipment::manage::armor {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.armor.item";

  bool init() override;
  // The picture of the tile's row; false without data.
  bool refresh() override;

  // The tile's tap: ignored without data or while a list scrolls; else the overview, owned or not.
  void onClick();

  // Template references.
  void set_widgets(engine::ui::button* in_btn, ns_pic::pic_armor* in_pic) {
    btn_ = in_btn;
    pic_ = in_pic;
  }
  engine::ui::button* btn() const { return btn_.get(); }
  ns_pic::pic_armor* pic() const { return pic_.get(); }

 private:
  engine::ref<engine::ui::button> btn_;
  engine::ref<ns_pic::pic_armor> pic_;
};

}  // namespace ns_equipment::manage::armor
