// ns_shop::shop_mgr: the shop's facade: the rows of the shop table and what each grants, buying a
// row with in-game goods (util_buy), the grant of a catalogue product and the way a product tap is
// handed over, the rows' titles and armour queries, opening the shop screen on a tab, and the
// not-enough-goods popup of a currency, whose confirm button opens the tab that sells it; it shows
// that popup for every shortage of goods the goods facade tells of (a listener, subscribed by the
// registrar). Its refresh event, raised one frame after a purchase, a grant or a purchase-record
// answer, is what the shop pages and the red dots listen to. Plain process-wide manager, main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/services/app/popup/popup_enum.h"
#include "src/framework/core/callback_base.h"
#include "src/framework/core/event.h"
#include "src/framework/core/infinity_number.h"
#include "src/features/shop/shop_data.h"
#include "src/features/shop/shop_enum.h"
#include "src/features/shop/util_buy.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_shop {

class shop_mgr : public ns_custom::callback::CallbackBase {
 public:
  static constexpr const char* TAG = "ns_shop.shop_mgr";
  using number = lib_infinity_number::infinity_number;
  using goods_type = ns_goods::goods_enum::goods_type;
  using reward_list = util_buy::reward_list;

  // The shop screen's tabs.
  enum class manage_type : int {
    NONE = -1,
    PICK = 0,
    PACKAGE = 1,
    SPECIAL = 2,
    ITEM = 3,
    STARSTONE = 4,
    MILEAGE = 5,
    SANTA_SLIME2 = 6,
    END = 7,
  };

  static shop_mgr& instance();

  // The shop's state changed (a purchase, a product granted, the purchase records read).
  ns_custom::event<void()> event_refresh;
  // Direct: the listeners at once; otherwise one frame later, once however many ask in the frame.
  // False when nobody listens.
  bool dispatch_refresh(bool in_is_direct = false) const;

  // The table's row of a shop index; null for NONE, a negative index and an index without a row.
  std::shared_ptr<shop_data> get_data(shop_enum::index in_index) const;
  // What a row grants, fixed by its shop index (empty for a null row and the indices without
  // rewards); built anew on every call.
  reward_list get_reward(const shop_data* in_data) const { return buy_.get_reward(in_data); }
  // Buys one row with the row's currency (util_buy::buy).
  bool buy(shop_enum::index in_index) { return buy_.buy(in_index); }
  // The grant of a catalogue product once its purchase is confirmed (util_buy::buy_complete).
  bool buy_complete(const std::string& in_product_id) { return buy_.buy_complete(in_product_id); }
  // A tap on a catalogue product (util_buy::claim_product).
  bool claim_product(const std::string& in_product_id) { return buy_.claim_product(in_product_id); }

  // A row's title: the star-stone amount of the star-stone rows, the armour's name of the armour
  // rows, the blessing's name of the gold-blessing rows; empty for the others (the key rows and
  // the knight armour build their own), NONE and an index without a row.
  std::string str_name(shop_enum::index in_index) const;
  // The red notice "BUY_FAIL_STAGE" with the stage number; false for a stage below 1.
  bool show_buy_fail_stage_notice(int in_stage) const;
  // The equipment index of the row's first equipment reward; -1 for none or a null row.
  int get_equipment_index(const shop_data* in_data) const;
  bool is_include_equipment(const shop_data* in_data) const { return get_equipment_index(in_data) >= 0; }
  // The row grants an armour the player already owns.
  bool has_armor(const shop_data* in_data) const { return buy_.has_armor(get_reward(in_data)); }

  // SHOP_MANAGE on the layer (NONE: the registry's) with its parameters (manage::manage_params:
  // the tab, the sub tab); the popup manager's answer.
  bool show_manage(ns_popup::popup_enum::layer in_layer, manage_type in_tab, int in_sub_tab);
  // The common popup "NOT_ENOUGH_GOODS" (name, particle, red held amount, needed amount) for a
  // currency; its confirm opens the shop tab selling it, where there is one. False, nothing shown,
  // for NONE, CASH and the other goods without a shop row, and for a big-number currency without
  // a big value.
  bool show_goods_shortage_popup(goods_type in_type, std::int64_t in_value, const number* in_value_infinity);

  // Listens to the goods facade's shortages.
  bool add_event() override;
  bool remove_event() override;

 private:
  shop_mgr() = default;
  void onGoodsShortage(goods_type in_type, std::int64_t in_value, const number* in_value_infinity) {
    show_goods_shortage_popup(in_type, in_value, in_value_infinity);
  }

  util_buy buy_;
};

}  // namespace ns_shop
