// ns_trophy::manage::collection::item: a cell of the collection grid: the collection's picture,
// name, ability, level and copies against the next cost; a tap opens its overview.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "src/app/list_view/list_view_item.h"
#include "src/app/ui/pic/pic_collection.h"
#include "src/features/trophy/ui/manage/collection/item_data.h"

namespace ns_trophy::manage::collection {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.collection.item";

  bool init() override;
  // False without data.
  bool refresh() override;
  // Ignored without data or while a list scrolls; else the collection overview.
  void onClick();

  void set_widgets(engine::ui::button* in_btn, ns_pic::pic_collection* in_pic) {
    btn_ = in_btn;
    pic_ = in_pic;
  }
  engine::ui::button* btn() const { return btn_.get(); }
  ns_pic::pic_collection* pic() const { return pic_.get(); }

 private:
  engine::ref<engine::ui::button> btn_;
  engine::ref<ns_pic::pic_collection> pic_;
};

}  // namespace ns_trophy::manage::collection
