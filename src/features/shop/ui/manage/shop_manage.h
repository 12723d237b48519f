// ns_shop::manage::shop_manage: the shop screen SHOP_MANAGE, a full-screen popup of seven tabs
// (PICK, PACKAGE, SPECIAL, ITEM, STARSTONE, MILEAGE, SANTA_SLIME2) under "contents" / "tab", each
// showing its page under "contents". Opened by shop_mgr::show_manage with manage_params: it
// selects the tab, steers the quest chain's gacha quests to the gacha tab, and asks the server for
// the purchase record once per opening. Closing it stops the package reset countdowns and steers
// those quests back to the menu. A page or tab control the template lacks is left out and the
// others work.
// The red dots: tab_alarm_package while a free package (daily, weekly, monthly) is unclaimed,
// one dot per period, and tab_alarm_pick while the player holds any gacha key.
#pragma once

#include <memory>

#include "src/features/shop/shop_mgr.h"
#include "src/framework/widget/alarm.h"
#include "src/framework/widget/part_base.h"
#include "src/model/player/pick_key_enum.h"
#include "src/services/app/popup/popup.h"

namespace ns_shop::manage {

class shop_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_shop.manage.shop_manage";
  using type = shop_mgr::manage_type;

  // The tab (PICK whatever was asked while a gacha quest is under way, its step set to the
  // gacha's item), the current page drawn, and the purchase record asked. False, with an error
  // line, without the parameter struct.
  bool set_info(const obj_list& in_obj_list) override;
  // The package countdowns stopped and the gacha quests' steps back to the menu; false when the
  // base refuses.
  bool hide(bool in_use_tween) override;
  void dispose() override;

  // A tab's click: ignored while the popup fades; else the click sound and set_part.
  void onClickTab(type in_type);
  // That tab current (its page kept as drawn) and its page refreshed; false without the registry.
  bool set_part(type in_type);
  part_base<type>* part() const { return part_base_.get(); }

  // The tab a request for in_tab opens on: PICK while the current quest is a gacha quest under
  // way (whose step becomes the gacha's item), else in_tab.
  static type steer_quest_to_pick(type in_tab);
  // The gacha quest under way gets its menu step back.
  static void steer_quest_back();

 protected:
  void init() override;

 private:
  bool init_tab();
  bool init_part();

  std::unique_ptr<part_base<type>> part_base_;
};

// The package tab's dot: shown until the daily, weekly and monthly free packages are all owned.
class tab_alarm_package : public alarm {
 public:
  static constexpr const char* TAG = "ns_shop.manage.tab_alarm_package";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 protected:
  void onRefresh() { refresh(); }
};

// One free package's dot: shown while that product is not owned.
class tab_alarm_package_daily : public tab_alarm_package {
 public:
  static constexpr const char* TAG = "ns_shop.manage.tab_alarm_package_daily";
  int alarm_count() const override;
};

class tab_alarm_package_weekly : public tab_alarm_package {
 public:
  static constexpr const char* TAG = "ns_shop.manage.tab_alarm_package_weekly";
  int alarm_count() const override;
};

class tab_alarm_package_monthly : public tab_alarm_package {
 public:
  static constexpr const char* TAG = "ns_shop.manage.tab_alarm_package_monthly";
  int alarm_count() const override;
};

// The gacha tab's dot: shown while any gacha key is held.
class tab_alarm_pick : public alarm {
 public:
  static constexpr const char* TAG = "ns_shop.manage.tab_alarm_pick";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onRefresh(ns_pick_key::pick_key_enum::index) { refresh(); }
};

}  // namespace ns_shop::manage
