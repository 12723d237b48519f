// ns_hero::manage::overview::tab_alarm_growth: the red dot of the hero popup's GROWTH tab: on while
// the wallet holds stat points. Redrawn on every goods change.
#pragma once

#include "src/framework/widget/alarm.h"
#include "src/model/player/goods_enum.h"

namespace ns_hero::manage::overview {

class tab_alarm_growth : public alarm {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.tab_alarm_growth";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type);
};

}  // namespace ns_hero::manage::overview
