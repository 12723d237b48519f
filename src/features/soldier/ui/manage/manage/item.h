// ns_soldier::manage::manage::item: one cell of the soldier grid: the soldier's picture as the
// player's party of the cell's scene and set sees it, the selection frame, the "deploy here"
// arrow while a party slot waits for a soldier, and for the selected owned soldier its equip or
// unequip button. Made by the grid from the cell template.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/app/list_view/list_view_item.h"
#include "src/app/ui/pic/pic_soldier.h"
#include "src/core/event.h"
#include "src/features/soldier/ui/manage/manage/item_data.h"

namespace ns_soldier::manage::manage {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.manage.item";

  // The cell was tapped (not while a list scrolls, not without data).
  ns_custom::event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void dispose() override { event_click.clear(); }

  void onClick();
  void onEquipClick();
  void onUnequipClick();
  void select(bool in_is_change_data);
  void unselect(bool in_is_change_data);
  // Owned: equip when not in the party of the cell's set, else unequip; not owned: neither.
  void refresh_btn_equip();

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
  engine::ui::button* btn() const { return btn_.get(); }
  ns_pic::pic_soldier* pic() const { return pic_.get(); }
  engine::ui::image* img_select() const { return img_select_.get(); }
  engine::ui::image* img_arrow() const { return img_arrow_.get(); }
  engine::ui::button* btn_equip() const { return btn_equip_.get(); }
  engine::ui::button* btn_unequip() const { return btn_unequip_.get(); }

 private:
  engine::ref<engine::ui::button> btn_;
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::ui::image> img_select_;
  engine::ref<engine::ui::image> img_arrow_;
  engine::ref<engine::ui::button> btn_equip_;
  engine::ref<engine::ui::button> btn_unequip_;
};

}  // namespace ns_soldier::manage::manage
