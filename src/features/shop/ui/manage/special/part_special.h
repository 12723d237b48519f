// ns_shop::manage::special: the special tab of the shop: the advert-free product, the two period
// products and the growth passes (the next one to buy, or every one not yet bought when the
// client is newer than the server). Owned products show "bought" at half strength and ignore
// taps; a period product counts its days. Built once per shop screen; the shop and period-goods
// refreshes re-render it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/shop/iap/iap_data.h"
#include "src/features/shop/ui/manage/tab_page.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/services/app/ui/btn/btn_common.h"

namespace ns_shop::manage::special {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(std::shared_ptr<iap::iap_data> in_iap_data, sprite_ptr in_sprite)
      : iap_data(std::move(in_iap_data)), sprite(std::move(in_sprite)) {}
  std::shared_ptr<iap::iap_data> iap_data;
  sprite_ptr sprite;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.special.item";

  bool init() override;
  // Picture, title, description and the price or "bought" state; false without data.
  bool refresh() override;
  // Ignored without data, while a list scrolls, or for an owned product (no sound); else the
  // click sound and the claim.
  void onBuyClick();
  std::string str_desc() const;
  // The button text and whether the product is owned.
  std::pair<std::string, bool> str_buy() const;

  struct widgets {
    engine::ui::image* img_pic = nullptr;
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    btn_common* btn_buy = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_common* btn_buy() const { return btn_buy_.get(); }

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_common> btn_buy_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.special.list";
  static constexpr int GROW_PASS_LAST = 15;

  // Recycles every row, then the advert-free and period products and the growth passes; false
  // before set-up.
  bool make_items();
  bool add_item(const std::string& in_product_id, const sprite_ptr& in_sprite);
  // The passes not yet owned, in order; only the first unless the client is newer than the server.
  static std::vector<std::string> grow_pass_ids();

  // Pictures: 0 advert-free, 1 dwarf period, 2 flame period, 3 growth passes.
  std::vector<sprite_ptr> sprite_list;
  sprite_ptr get_sprite(int in_index) const { return sprite_at(sprite_list, in_index); }
};

class part_special : public tab_page<list> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.special.part_special";

  bool add_event() override;
  bool remove_event() override;
  // The first call builds the list; later ones re-render it.
  bool refresh(const obj_list& in_obj_list) override;
  void onRefresh();

};

// The running day and the last day of a period product's goods; none while it has no record.
std::optional<std::pair<int, int>> period_days(const std::string& in_product_id);

}  // namespace ns_shop::manage::special
