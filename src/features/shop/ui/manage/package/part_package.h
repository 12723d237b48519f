// ns_shop::manage::package: the package tab of the shop: four sub-tabs (daily, weekly, monthly and
// normal packages) over one list, and the count-down to the current sub-tab's next reset. Owned
// packages show "bought" at half strength and ignore taps, as does a package whose armour the
// player owns; the skull package's info button opens its armour. The shop refresh re-renders the
// rows; the reset ticks of the shown sub-tab's period write the count-down.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/features/shop/iap/iap_data.h"
#include "src/features/shop/ui/manage/reward_layer.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/part_abstract.h"
#include "src/framework/widget/part_base.h"
#include "src/services/app/ui/btn/btn_common.h"

namespace ns_shop::manage::package {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(std::shared_ptr<iap::iap_data> in_iap_data) : iap_data(std::move(in_iap_data)) {}
  std::shared_ptr<iap::iap_data> iap_data;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.package.item";
  static constexpr const char* PACKAGE_SKULL = "package_skull_1";
  static constexpr int PACKAGE_SKULL_ARMOR = 80;

  bool init() override;
  // Title, description, price or "bought" state, rewards and the info button; false without data.
  bool refresh() override;
  // Ignored without data, while a list scrolls, for an owned package or one whose armour the
  // player owns (no sound); else the click sound and the claim.
  void onBuyClick();
  // The click sound; the skull package opens its armour's overview.
  void onInfoClick();
  std::string str_desc() const;
  bool is_purchased() const;

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    btn_common* btn_buy = nullptr;
    engine::ui::button* btn_info = nullptr;
    reward_layer* rewards = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_common* btn_buy() const { return btn_buy_.get(); }
  engine::ui::button* btn_info() const { return btn_info_.get(); }
  reward_layer* rewards() const { return reward_layer_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_common> btn_buy_;
  engine::ref<engine::ui::button> btn_info_;
  engine::ref<reward_layer> reward_layer_;
};

class part_package;

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.package.list";

  // Recycles every row, then the products of that sub-tab; false before set-up or for a type
  // without products.
  bool make_items(int in_type);
  bool add_item(const std::string& in_product_id);
  // The product ids of a sub-tab, in order; none for any other type.
  static std::vector<std::string> product_ids(int in_type);
};

class part_package : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_shop.manage.package.part_package";

  enum class type : int {
    DAILY = 0,
    WEEKLY = 1,
    MONTHLY = 2,
    NORMAL = 3,
  };

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // The first call selects the daily packages; later ones re-render the rows.
  bool refresh(const obj_list& in_obj_list) override;
  void dispose() override;
  bool make_list();
  bool refresh_list();
  // Selects that sub-tab, builds its list and hides the count-down.
  bool set_part(type in_type);
  void onClickTab(type in_type);
  // The count-down text; hidden below one whole second.
  bool set_reset_time(float in_remain_sec);
  // DAILY when there is no switcher.
  type get_current_type() const;

  void onShopRefresh();
  void onRefreshDaily(float in_remain_sec) { onResetTick(type::DAILY, in_remain_sec); }
  void onRefreshWeekly(float in_remain_sec) { onResetTick(type::WEEKLY, in_remain_sec); }
  void onRefreshMonthly(float in_remain_sec) { onResetTick(type::MONTHLY, in_remain_sec); }

  void set_widgets(list* in_list, engine::ui::text* in_txt_time) {
    list_ = in_list;
    txt_time_ = in_txt_time;
  }
  list* get_list() const { return list_.get(); }
  engine::ui::text* txt_time() const { return txt_time_.get(); }
  part_base<type>* part() const { return part_base_.get(); }

 private:
  void onResetTick(type in_type, float in_remain_sec);

  engine::ref<list> list_;
  engine::ref<engine::ui::text> txt_time_;
  std::unique_ptr<part_base<type>> part_base_;
};

}  // namespace ns_shop::manage::package
