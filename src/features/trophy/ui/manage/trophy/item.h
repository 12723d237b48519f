// ns_trophy::manage::trophy::item: a cell of the trophy grid: the trophy's picture as the player
// owns it (dimmed when not owned); a tap opens its overview. Made by the list from the cell
// template.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "src/app/list_view/list_view_item.h"
#include "src/app/ui/pic/pic_trophy.h"
#include "src/features/trophy/ui/manage/trophy/item_data.h"

namespace ns_trophy::manage::trophy {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.trophy.item";

  bool init() override;
  // False without data.
  bool refresh() override;
  // Ignored without data or while a list scrolls; else the overview, owned or not.
  void onClick();

  void set_widgets(engine::ui::button* in_btn, ns_pic::pic_trophy* in_pic) {
    btn_ = in_btn;
    pic_ = in_pic;
  }
  engine::ui::button* btn() const { return btn_.get(); }
  ns_pic::pic_trophy* pic() const { return pic_.get(); }
  // The picture's button.
  bool interactable() const { return pic_ && pic_->interactable(); }
  void set_interactable(bool in_value) {
    if (pic_) pic_->set_interactable(in_value);
  }

 private:
  engine::ref<engine::ui::button> btn_;
  engine::ref<ns_pic::pic_trophy> pic_;
};

}  // namespace ns_trophy::manage::trophy
