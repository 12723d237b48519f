// ns_equipment::manage::parts::item: a cell of the weapon or accessory grid: the item's picture as
// the player's team sees it in the cell's scene and set, the selection marker, and for the
// selected owned item its equip or unequip button. Made by the list from the cell template.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/services/app/ui/pic/pic_equipment.h"
#include "src/services/app/ui/widget/equip_cell.h"
#include "src/features/equipment/ui/manage/parts/item_data.h"

namespace ns_equipment::manage::parts {

class item : public equip_cell<item, item_data, ns_pic::pic_equipment> {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.parts.item";

  bool init() override;
  // The picture, then the marker and buttons of the selection; false without data.
  bool refresh() override;

  void onClick();
  void onEquipClick();
  void onUnequipClick();
  // Owned and not equipped in the cell's set: equip; owned and equipped: unequip; else neither.
  void refresh_btn_equip() override;

  bool interactable() const { return pic_ && pic_->interactable(); }
  void set_interactable(bool in_value) {
    if (pic_) pic_->set_interactable(in_value);
  }

  // Template references.
  void set_widgets(engine::ui::button* in_btn, ns_pic::pic_equipment* in_pic, engine::ui::image* in_img_select,
                   engine::ui::button* in_btn_equip, engine::ui::button* in_btn_unequip) {
    btn_ = in_btn;
    pic_ = in_pic;
    img_select_ = in_img_select;
    btn_equip_ = in_btn_equip;
    btn_unequip_ = in_btn_unequip;
  }

 private:
  // equip_set of the cell's row (or -1 to empty the slot); ignored while scrolling, without a
  // row or for a row the player does not own.
  void equip(bool in_is_equip);
};

}  // namespace ns_equipment::manage::parts
