// ns_soldier::manage::manage::item: one cell of the soldier grid: the soldier's picture as the
// player's party of the cell's scene and set sees it, the selection frame, the "deploy here"
// arrow while a party slot waits for a soldier, and for the selected owned soldier its equip or
// unequip button. Made by the grid from the cell template.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/services/app/ui/pic/pic_soldier.h"
#include "src/services/app/ui/widget/equip_cell.h"
#include "src/features/soldier/ui/manage/manage/item_data.h"

namespace ns_soldier::manage::manage {

class item : public equip_cell<item, item_data, ns_pic::pic_soldier> {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.manage.item";

  bool init() override;
  bool refresh() override;

  void onClick();
  void onEquipClick();
  void onUnequipClick();
  // Owned: equip when not in the party of the cell's set, else unequip; not owned: neither.
  void refresh_btn_equip() override;

  item_data::soldier_index_t soldier_index() const {
    return data() ? data()->soldier_index() : item_data::soldier_index_t::NONE;
  }

  void set_widgets(engine::ui::button* in_btn, ns_pic::pic_soldier* in_pic, engine::ui::image* in_img_select,
                   engine::ui::image* in_img_arrow, engine::ui::button* in_btn_equip,
                   engine::ui::button* in_btn_unequip) {
    btn_ = in_btn;
    pic_ = in_pic;
    img_select_ = in_img_select;
    img_arrow_ = in_img_arrow;
    btn_equip_ = in_btn_equip;
    btn_unequip_ = in_btn_unequip;
  }
  engine::ui::image* img_arrow() const { return img_arrow_.get(); }

 private:
  engine::ref<engine::ui::image> img_arrow_;
};

}  // namespace ns_soldier::manage::manage
