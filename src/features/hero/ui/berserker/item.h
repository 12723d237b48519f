// ns_hero::manage::berserker::item: one cell of the berserker grid: the form's picture as the
// player's scene set sees it (level when owned, the equipped mark) and the selection frame. A tap
// raises event_click for the grid.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/services/app/ui/pic/pic_berserker.h"
#include "src/framework/core/event.h"
#include "src/features/hero/ui/berserker/item_data.h"

namespace ns_hero::manage::berserker {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_hero.manage.berserker.item";

  // The cell was tapped (not while a list scrolls, not without a record).
  ns_custom::event<void(item*)> event_click;

  bool init() override;
  // False without a record; else the picture, and the frame when selected.
  bool refresh() override;
  void dispose() override;

  // Bound to the cell's button.
  void onClick();
  void select(bool in_is_change_data);
  void unselect(bool in_is_change_data);
  void set_visible_select(bool in_is_visible);
  bool interactable() const;
  void set_interactable(bool in_value);

  item_data::berserker_index_t berserker_index() const {
    return data() ? data()->berserker_index() : item_data::berserker_index_t::NONE;
  }

  void set_widgets(ns_pic::pic_berserker* in_pic, engine::ui::image* in_img_select) {
    pic_ = in_pic;
    img_select_ = in_img_select;
  }
  ns_pic::pic_berserker* pic() const { return pic_.get(); }
  engine::ui::image* img_select() const { return img_select_.get(); }

 private:
  engine::ref<ns_pic::pic_berserker> pic_;
  engine::ref<engine::ui::image> img_select_;
};

}  // namespace ns_hero::manage::berserker
