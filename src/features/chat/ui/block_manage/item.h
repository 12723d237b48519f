// ns_chat::block_manage::item: one blocked player: the armour's picture they wore when blocked
// (hidden when the armour has no icon: the row itself stays, so they can still be unblocked),
// the nickname and the unblock button.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/chat/ui/block_manage/item_data.h"
#include "src/framework/list_view/list_view_item.h"

namespace ns_chat::block_manage {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_chat.block_manage.item";

  bool init() override;
  // False without data or entry.
  bool refresh() override;
  // The armour's icon; false (and the picture hidden) when it has none or without the image.
  bool set_pic(int in_armor_index);
  bool set_name(const std::string& in_name);
  // Ignored without data or while a list is being scrolled.
  void onUnBlockClick();

  void set_widgets(engine::ui::image* in_pic, engine::ui::text* in_name) {
    img_pic_ = in_pic;
    txt_name_ = in_name;
  }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }

  static void build(engine::game_object& in_root);

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
};

}  // namespace ns_chat::block_manage
