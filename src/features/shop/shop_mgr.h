// ns_shop::shop_mgr: the shop's entry points that the rest of the game calls: opening the shop
// screen on a tab, and the not-enough-goods popup of a currency, whose confirm button opens the tab
// that sells it; it shows that popup for every shortage of goods the goods facade tells of (a
// listener, subscribed by the registrar). Plain process-wide manager, main thread only.
// least form: no catalogue, purchases or shop screen (they come with the shop).
#pragma once

#include <cstdint>
#include <string>

#include "src/services/app/popup/popup_enum.h"
#include "src/framework/core/callback_base.h"
#include "src/framework/core/event.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/goods_enum.h"

namespace ns_shop {

class shop_mgr : public ns_custom::callback::CallbackBase {
 public:
  static constexpr const char* TAG = "ns_shop.shop_mgr";
  using number = lib_infinity_number::infinity_number;
  using goods_type = ns_goods::goods_enum::goods_type;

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

  // The shop's state changed (a purchase, a free package taken); the shop button's red dot listens.
  ns_custom::event<void()> event_refresh;
  bool dispatch_refresh() const { return event_refresh.raise(); }

  // SHOP_MANAGE on the layer (NONE: the registry's) with [tab, sub tab]; the popup manager's
  // answer.
  bool show_manage(ns_popup::popup_enum::layer in_layer, manage_type in_tab, int in_sub_tab);
  // The common popup "NOT_ENOUGH_GOODS" (name, particle, red held amount, needed amount) for a
  // currency; its confirm opens the shop tab selling it, where there is one. False, nothing shown,
  // for NONE, CASH and the other goods without a shop row, and for a big-number currency without
  // a big value.
  bool show_goods_shortage_popup(goods_type in_type, std::int64_t in_value, const number* in_value_infinity);

  // Hands a catalogue product over from a shop row's tap. False for an empty id or one outside
  // the catalogue; a period product first needs the contents gate (its notice when closed).
  bool claim_product(const std::string& in_product_id);

  // Listens to the goods facade's shortages.
  bool add_event() override;
  bool remove_event() override;

 private:
  shop_mgr() = default;
  void onGoodsShortage(goods_type in_type, std::int64_t in_value, const number* in_value_infinity) {
    show_goods_shortage_popup(in_type, in_value, in_value_infinity);
  }
};

}  // namespace ns_shop
