// ns_message_box::inven::item: one mail of the mailbox list: the reward's picture and text, the
// mail's text (empty until the text arrives), and its take button.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/message_box/ui/item_data.h"
#include "src/framework/list_view/list_view_item.h"

namespace ns_message_box::inven {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_message_box.inven.item";

  bool init() override;
  // False without data or mail.
  bool refresh() override;
  // Takes this row's mail; ignored without data or while a list is being scrolled.
  void onTakeClick();

  void set_widgets(engine::ui::image* in_reward, engine::ui::text* in_reward_text, engine::ui::text* in_desc) {
    img_reward_ = in_reward;
    txt_reward_ = in_reward_text;
    txt_desc_ = in_desc;
  }
  engine::ui::image* img_reward() const { return img_reward_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

  // The row's template.
  static void build(engine::game_object& in_root);

 private:
  engine::ref<engine::ui::image> img_reward_;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<engine::ui::text> txt_desc_;
};

}  // namespace ns_message_box::inven
