// ns_shop::manage::mileage: the mileage tab of the shop: every table row of category MILEAGE
// bought with mileage points, its rewards drawn in the reward layer (or its picture for the
// star-stone row), its title and reward lines, its price and, for an armour row, the armour's
// info button. A row whose armour the player owns is left out. The wallet's refresh redraws the
// shown rows; an equipment change rebuilds a shown page and marks a hidden one for a rebuild.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/shop/shop_enum.h"
#include "src/features/shop/ui/manage/tab_page.h"
#include "src/features/shop/ui/manage/reward_layer.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/player/goods_enum.h"
#include "src/services/app/ui/btn/btn_buy_brief.h"

namespace ns_shop::manage::mileage {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(shop_enum::index in_index, sprite_ptr in_sprite) : shop_index(in_index), pic_sprite(std::move(in_sprite)) {}
  shop_enum::index shop_index = shop_enum::index::NONE;
  sprite_ptr pic_sprite;  // none: the row shows its rewards instead
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.mileage.item";

  bool init() override;
  // The row drawn from its table row; false without data, table row or rewards.
  bool refresh() override;
  // Ignored without data or while a list scrolls; else the click sound and, unless the row is
  // gone or its armour owned, the buy confirm.
  void onBuyClick();
  // Ignored as the buy; the click sound, then the overview of the row's equipment.
  void onInfoClick();
  bool show_buy_confirm();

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

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<reward_layer> reward_layer_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_buy_brief> btn_buy_;
  engine::ref<engine::ui::button> btn_info_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.mileage.list";

  // Recycles every row, then one per MILEAGE row of the table whose armour is not owned; false
  // before set-up.
  bool make_items();
  // Refused for NONE, a missing table row, a row without rewards and one whose armour is owned.
  bool add_item(shop_enum::index in_index, const sprite_ptr& in_sprite);

  // Only the first picture is used (the star-stone row's).
  std::vector<sprite_ptr> sprite_list;
  sprite_ptr get_sprite() const { return sprite_at(sprite_list, 0); }
};

class part_mileage : public goods_row_page<list> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.mileage.part_mileage";
};

}  // namespace ns_shop::manage::mileage
