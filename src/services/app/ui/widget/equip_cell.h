// equip_cell<Derived, DataT, PicT>: a cell of a grid of things the player equips (items on the
// team, soldiers in the party): a picture under the cell's button, the selection marker, and for
// the selected owned entry its equip or unequip button, which the cell chooses
// (refresh_btn_equip). DataT has is_select() and set_is_select(bool).
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/core/event.h"
#include "src/framework/core/util_mgr.h"

template <class Derived, class DataT, class PicT>
class equip_cell : public ListView::ListViewItem<DataT> {
 public:
  // The cell was tapped (not while a list scrolls, not without data).
  ns_custom::event<void(Derived*)> event_click;

  // Marker shown and buttons drawn; with is_change_data the data item is marked as well.
  void select(bool in_is_change_data) {
    if (in_is_change_data && this->data()) this->data()->set_is_select(true);
    util_mgr::instance().set_visible_obj(img_select_.get(), true);
    refresh_btn_equip();
  }
  // Marker and both buttons hidden; with is_change_data the data item is unmarked as well.
  void unselect(bool in_is_change_data) {
    if (in_is_change_data && this->data()) this->data()->set_is_select(false);
    const util_mgr& u = util_mgr::instance();
    u.set_visible_obj(img_select_.get(), false);
    u.set_visible_obj(btn_equip_.get(), false);
    u.set_visible_obj(btn_unequip_.get(), false);
  }
  virtual void refresh_btn_equip() = 0;
  void dispose() override { event_click.clear(); }

  engine::ui::button* btn() const { return btn_.get(); }
  PicT* pic() const { return pic_.get(); }
  engine::ui::image* img_select() const { return img_select_.get(); }
  engine::ui::button* btn_equip() const { return btn_equip_.get(); }
  engine::ui::button* btn_unequip() const { return btn_unequip_.get(); }

 protected:
  equip_cell() = default;

  // The marker and buttons as the data item's selection flag says, without changing it.
  void refresh_select() {
    if (this->data()->is_select()) {
      select(false);
    } else {
      unselect(false);
    }
  }

  engine::ref<engine::ui::button> btn_;
  engine::ref<PicT> pic_;
  engine::ref<engine::ui::image> img_select_;
  engine::ref<engine::ui::button> btn_equip_;
  engine::ref<engine::ui::button> btn_unequip_;
};
