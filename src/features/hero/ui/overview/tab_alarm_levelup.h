// ns_hero::manage::overview::tab_alarm_levelup: the red dot of the hero popup's LEVELUP tab: on
// while the gold pays the next level of any of the four level-up lines not at its maximum.
// Redrawn on every goods change.
#pragma once

#include "src/framework/widget/alarm.h"
#include "src/model/player/goods_enum.h"

namespace ns_hero::manage::overview {

class tab_alarm_levelup : public alarm {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.tab_alarm_levelup";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override { return is_gold_levelup_enable() ? 1 : 0; }
  static bool is_gold_levelup_enable();

 private:
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type);
};

}  // namespace ns_hero::manage::overview
