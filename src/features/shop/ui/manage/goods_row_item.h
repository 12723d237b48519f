// ns_shop::manage::goods_row_item: a row of a tab that sells shop-table rows for goods (the
// mileage and event tabs): its data (the table row and a picture, or none), its widgets (picture,
// reward layer, title, description, cost button and info button) and the drawing they share: the
// picture when the row has one, else its rewards in the reward layer; the row's name; its price
// without what the player holds. Each tab adds its description, its info button and its taps.
// goods_row_list: the horizontal list of such rows with its editor pictures.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/shop/shop_data.h"
#include "src/features/shop/shop_enum.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/ui/manage/reward_layer.h"
#include "src/features/shop/ui/manage/tab_page.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/services/app/ui/btn/btn_buy_brief.h"

namespace ns_shop::manage {

class goods_row_data : public ListView::ListViewItemInspectorData {
 public:
  goods_row_data(shop_enum::index in_index, sprite_ptr in_sprite)
      : shop_index(in_index), pic_sprite(std::move(in_sprite)) {}
  shop_enum::index shop_index = shop_enum::index::NONE;
  sprite_ptr pic_sprite;  // none: the row shows its rewards instead
};

class goods_row_item : public ListView::ListViewItem<goods_row_data> {
 public:
  struct widgets {
    engine::ui::image* img_pic = nullptr;
    reward_layer* rewards = nullptr;
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    btn_buy_brief* btn_buy = nullptr;
    engine::ui::button* btn_info = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  reward_layer* rewards() const { return reward_layer_.get(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_buy_brief* btn_buy() const { return btn_buy_.get(); }
  engine::ui::button* btn_info() const { return btn_info_.get(); }

 protected:
  // The missing widgets reported under the row's tag.
  void check_widgets(const char* in_tag) const;
  // The row's table row and rewards, the picture or reward layer, title and cost drawn; a null
  // row (nothing drawn) without data, table row or rewards.
  std::shared_ptr<shop_data> draw_common(shop_mgr::reward_list& out_rewards);

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<reward_layer> reward_layer_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_buy_brief> btn_buy_;
  engine::ref<engine::ui::button> btn_info_;
};

template <class Item>
class goods_row_list : public ListView::ListViewControllerUI_H<goods_row_data, Item> {
 public:
  // Refused for NONE, a missing table row, a row without rewards and one whose armour is owned.
  bool add_item(shop_enum::index in_index, const sprite_ptr& in_sprite) {
    if (in_index == shop_enum::index::NONE) return false;
    const shop_mgr& shop = shop_mgr::instance();
    const std::shared_ptr<shop_data> row = shop.get_data(in_index);
    if (!row || shop.get_reward(row.get()).empty() || shop.has_armor(row.get())) return false;
    return this->AddDataItem(std::make_shared<goods_row_data>(in_index, in_sprite));
  }

  // The pictures set in the editor, by position.
  std::vector<sprite_ptr> sprite_list;
};

}  // namespace ns_shop::manage
