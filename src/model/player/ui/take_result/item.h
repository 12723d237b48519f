// ns_reward::take_result::item: a row of the reward result list: the reward's picture (hidden
// when it has none) and its text with the amount. Made by the list from the row template.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/model/player/ui/take_result/item_data.h"

namespace ns_reward::take_result {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_reward.take_result.item";

  bool init() override;
  // Picture and text of the row's reward; false without data.
  bool refresh() override;

  // Template references.
  void set_widgets(engine::ui::image* in_img_reward, engine::ui::text* in_txt) {
    img_reward_ = in_img_reward;
    txt_ = in_txt;
  }
  engine::ui::image* img_reward() const { return img_reward_.get(); }
  engine::ui::text* txt() const { return txt_.get(); }

 private:
  engine::ref<engine::ui::image> img_reward_;
  engine::ref<engine::ui::text> txt_;
};

}  // namespace ns_reward::take_result
