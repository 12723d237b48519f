// ns_trophy::manage::trophy::item: a cell of the trophy grid: the trophy's picture as the player
// owns it (dimmed when not owned); a tap opens its overview. Made by the list from the cell
// template.
#pragma once

#include "src/services/app/ui/pic/pic_trophy.h"
#include "src/services/app/ui/widget/pic_cell.h"
#include "src/features/trophy/ui/manage/trophy/item_data.h"

namespace ns_trophy::manage::trophy {

class item : public pic_cell<item, item_data, ns_pic::pic_trophy> {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.trophy.item";

  // False without data.
  bool refresh() override;

  // The picture's button.
  bool interactable() const { return pic_ && pic_->interactable(); }
  void set_interactable(bool in_value) {
    if (pic_) pic_->set_interactable(in_value);
  }

 protected:
  void show_overview() override;
};

}  // namespace ns_trophy::manage::trophy
