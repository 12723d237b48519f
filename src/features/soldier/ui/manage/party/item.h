// ns_soldier::manage::party::item: one party slot: the soldier in it (or the empty look) and the
// "deploy here" arrow while a soldier waits to be placed. A tap places the waiting soldier, opens
// the occupant's overview, or makes an empty slot wait for a soldier from the grid.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/services/app/ui/pic/pic_soldier.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/features/soldier/ui/manage/party/item_data.h"

namespace ns_soldier::manage::party {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.party.item";
  using soldier_index_t = ns_unit::soldier::soldier_enum::index;

  bool init() override;
  bool refresh() override;
  // The empty look, no arrow.
  void reset();
  void onClick();
  // The soldier in this slot of the player's party; NONE when empty or without data.
  soldier_index_t soldier_index() const;

  void set_widgets(engine::ui::button* in_btn, ns_pic::pic_soldier* in_pic, engine::ui::text* in_txt_empty,
                   engine::ui::image* in_img_arrow) {
    btn_ = in_btn;
    pic_ = in_pic;
    txt_empty_ = in_txt_empty;
    img_arrow_ = in_img_arrow;
  }
  engine::ui::button* btn() const { return btn_.get(); }
  ns_pic::pic_soldier* pic() const { return pic_.get(); }
  engine::ui::text* txt_empty() const { return txt_empty_.get(); }
  engine::ui::image* img_arrow() const { return img_arrow_.get(); }

 private:
  void set_empty();

  engine::ref<engine::ui::button> btn_;
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::ui::text> txt_empty_;
  engine::ref<engine::ui::image> img_arrow_;
};

}  // namespace ns_soldier::manage::party
