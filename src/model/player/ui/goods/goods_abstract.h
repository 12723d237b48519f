// ns_goods::goods_abstract: a counter of the goods bar: one goods type's amount in the wallet,
// kept current through the wallet's goods_refresh. The goods type comes from the template; a
// subclass writes the amount (refresh) and says what a tap does (onClick). Lifecycle: on creation
// init, add_event, refresh; refresh again whenever the counter is enabled.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/features/shop/shop_mgr.h"
#include "src/model/player/goods_enum.h"

namespace ns_goods {

class goods_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_goods.goods_abstract";
  using goods_type_t = goods_enum::goods_type;

  bool add_event() override;
  bool remove_event() override;
  // A refresh for every type (NONE) or this counter's own, while it is active and enabled.
  void onGoodsRefresh(goods_type_t in_type);
  virtual void onClick() = 0;
  virtual bool refresh() = 0;

  goods_type_t goods_type() const { return goods_type_; }
  // Template data.
  void set_goods_type(goods_type_t in_type) { goods_type_ = in_type; }
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  engine::ui::text* txt() const { return txt_.get(); }

 protected:
  virtual void init();
  void awake() override;
  void on_enable() override { on_enabled(); }
  // What enabling the counter shows.
  virtual void on_enabled() { refresh(); }
  // The taps of the concrete counters: the goods help popup for this counter's goods, or the shop
  // on a tab.
  bool show_help() const;
  bool show_shop(ns_shop::shop_mgr::manage_type in_tab) const;

  engine::ref<engine::ui::text> txt_;
  goods_type_t goods_type_ = goods_type_t::NONE;
};

}  // namespace ns_goods
