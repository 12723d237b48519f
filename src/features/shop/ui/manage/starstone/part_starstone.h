// ns_shop::manage::starstone: the star-stone tab of the shop: the advert offer of free star stones
// (when the advert table has its row), then the six star-stone bundles, each in its first-purchase
// double form until that form is owned. A tap hands the bundle to the shop's claim; the advert
// offer starts a watch past the contents gate. The shop refresh rebuilds the list (a double just
// bought gives way to its plain bundle); the advert counters' refresh and a watch re-render it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/ad/ad_data.h"
#include "src/features/shop/iap/iap_data.h"
#include "src/features/shop/ui/manage/tab_page.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/services/app/ui/btn/btn_common.h"

namespace ns_shop::manage::starstone {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(std::shared_ptr<iap::iap_data> in_iap_data, sprite_ptr in_sprite, std::shared_ptr<ns_ad::ad_data> in_ad)
      : iap_data(std::move(in_iap_data)), sprite(std::move(in_sprite)), ad_data(std::move(in_ad)) {}
  std::shared_ptr<iap::iap_data> iap_data;
  sprite_ptr sprite;
  std::shared_ptr<ns_ad::ad_data> ad_data;  // the advert offer's row; null on a bundle
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.starstone.item";

  bool init() override;
  // Picture, title, description, price and the double badge; false without data.
  bool refresh() override;
  // Ignored without data or while a list scrolls; else the click sound, then the advert watch
  // for the offer or the claim of the bundle.
  void onBuyClick();
  // Past the contents gate (its notice otherwise), the watch of the offer's star stones.
  bool check_show_ad();
  // The claim of the row's bundle without the tap's guards.
  bool iap_buy();
  // The description: the rewards, the mileage line and, for the offer, its watches this period.
  std::string str_desc() const;

  struct widgets {
    engine::ui::image* img_pic = nullptr;
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    btn_common* btn_buy = nullptr;
    engine::game_object* event_x2 = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_common* btn_buy() const { return btn_buy_.get(); }
  engine::game_object* event_x2() const { return event_x2_.get(); }

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_common> btn_buy_;
  engine::ref<engine::game_object> event_x2_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.starstone.list";
  static constexpr int BUNDLE_COUNT = 6;

  // Recycles every row, then the advert offer and the six bundles; false before set-up.
  bool make_items();
  // One row for a product the catalogue holds; false (no gap) otherwise.
  bool add_item(const std::string& in_product_id, const sprite_ptr& in_sprite);
  // The offer's product, made on the spot from its advert row (not in the catalogue).
  static std::shared_ptr<iap::iap_data> make_ad_product(const ns_ad::ad_data& in_ad);
  // The id shown in bundle slot 1 to 6: the double until it is owned, then the plain bundle.
  static std::string product_id_of(int in_slot);

  // Pictures: 0 the advert offer, 1 to 6 the bundles.
  std::vector<sprite_ptr> sprite_list;
  sprite_ptr get_sprite(int in_index) const { return sprite_at(sprite_list, in_index); }
};

class part_starstone : public tab_page<list> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.starstone.part_starstone";

  bool add_event() override;
  bool remove_event() override;
  // The first call builds the list and asks for fresh advert counters; later ones re-render.
  bool refresh(const obj_list& in_obj_list) override;

  void onShopRefresh();
  void onAdCountRefresh();
  void onAdRefresh(ns_ad::ad_enum::index in_type);

};

}  // namespace ns_shop::manage::starstone
