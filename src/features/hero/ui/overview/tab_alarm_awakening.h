// ns_hero::manage::overview::tab_alarm_awakening: the red dot of the hero popup's AWAKENING tab:
// on while an awakening-ability slot is empty or the hero can awaken now (level reached and at
// least the price in hero stones). Redrawn on goods changes, hero level-ups and ability changes.
#pragma once

#include "src/framework/widget/alarm.h"
#include "src/model/player/goods_enum.h"

namespace ns_hero::manage::overview {

class tab_alarm_awakening : public alarm {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.tab_alarm_awakening";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;
  static bool is_awakening_enable();

 private:
  void onGoodsRefresh(ns_goods::goods_enum::goods_type) { refresh(); }
  void onHeroLvRefresh() { refresh(); }
  void onAwakeningAbilityRefresh(int) { refresh(); }
};

}  // namespace ns_hero::manage::overview
