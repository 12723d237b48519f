/*
 * Runs the package tab: products sold through in-app purchase, split into daily, weekly, monthly
 * and normal sub-tabs. set_part stores the chosen type in part_base_, and make_list reads it back
 * to build that type's rows from fixed product ids. Each row draws from its iap_data and sends a
 * buy tap to shop_mgr by product id. Shop refreshes redraw the rows, while the reset timers feed
 * one shared countdown text that follows the open sub-tab.
 */
#include "src/features/shop/ui/manage/package/part_package.h"

#include <array>

#include "engine/core/transform.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/shop_reset_time_mgr.h"
#include "src/features/shop/util_buy.h"
#include "src/features/shop/ui/manage/product_desc.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"

namespace ns_shop::manage::package {

namespace {

// One sub-tab: the type it selects, the object name passed on with the "tab" transform, and the
// language key of its label.
struct sub_tab {
  part_package::type type;
  const char* obj_name;
  const char* label_key;
};

constexpr std::array<sub_tab, 4> kSubTabs = {{
    {part_package::type::DAILY, "item_daily", "INAPP_DAILY"},
    {part_package::type::WEEKLY, "item_weekly", "INAPP_WEEKLY"},
    {part_package::type::MONTHLY, "item_monthly", "INAPP_MONTHLY"},
    {part_package::type::NORMAL, "item_normal", "PACKAGE_NORMAL"},
}};

}  // namespace

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_buy_.get(), "btn_buy");
  u.check_null(TAG, btn_info_.get(), "btn_info");
  u.check_null(TAG, reward_layer_.get(), "reward_layer");
  return true;
}

void item::set_widgets(const widgets& in_widgets) {
  txt_title_ = in_widgets.txt_title;
  txt_desc_ = in_widgets.txt_desc;
  btn_buy_ = in_widgets.btn_buy;
  btn_info_ = in_widgets.btn_info;
  reward_layer_ = in_widgets.rewards;
}

// Answers false for a row without data or product, so callers that draw or refuse a purchase must
// check the data themselves.
bool item::is_purchased() const {
  return data() && data()->iap_data && iap::iap_info_mgr::instance().is_purchased(data()->iap_data->product_id());
}

// The lines come in a set order: direct rewards, then the other rewards, then the mileage.
std::string item::str_desc() const {
  std::string desc;
  if (!data() || !data()->iap_data) return desc;
  const iap::iap_data& product = *data()->iap_data;
  // An armour from a package is its look only.
  add_reward_lines(desc, product.direct_reward_items(), true);
  add_reward_lines(desc, product.reward_items(), true);
  add_mileage_line(desc, product.mileage());
  return desc;
}

bool item::refresh() {
  if (!data() || !data()->iap_data) return false;
  const util_mgr& u = util_mgr::instance();
  const iap::iap_data& product = *data()->iap_data;
  u.set_text(txt_title_.get(), product.title(), "");
  u.set_text(txt_desc_.get(), str_desc(), "");
  if (btn_common* buy = btn_buy_.get()) {
    // An owned product stays in the list with BUY_COMPLETE in place of its cost and half opacity.
    // The dimming is only visual; onBuyClick refuses the tap by asking is_purchased again.
    const bool owned = is_purchased();
    buy->set_text(owned ? lang_mgr::instance().get_text("BUY_COMPLETE") : product.cost());
    buy->set_alpha(owned ? 0.5f : 1.0f);
  }
  // A layer that cannot take the rewards shows nothing; it stays where it is.
  if (reward_layer* layer = reward_layer_.get()) layer->set_info_product(&product.reward_items());
  // Compared on each draw, so the button is hidden again when a reused row moves from the skull
  // package to another product.
  u.set_visible_obj(btn_info_.get(), product.product_id() == PACKAGE_SKULL);
  return true;
}

void item::onBuyClick() {
  if (!data() || !data()->iap_data || game_info_mgr::instance().is_scrolling()) return;
  // Tested before the sound, so a tap on an owned product is silent. The second test refuses a
  // product whose rewards hold an armour the player already has.
  if (is_purchased() || util_buy().has_armor(data()->iap_data->reward_items())) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  shop_mgr::instance().claim_product(data()->iap_data->product_id());
}

void item::onInfoClick() {
  if (!data() || !data()->iap_data || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Other products get the click sound only; the overview is tied to the one armour of the skull
  // package.
  if (data()->iap_data->product_id() != PACKAGE_SKULL) return;
  ns_equipment::equipment_mgr::instance().show_overview(PACKAGE_SKULL_ARMOR, ns_scene::scene_enum::index::NONE, -1);
}

// --- list ---

std::vector<std::string> list::product_ids(int in_type) {
  // The type arrives as an int, and the switch has no default: a number outside the four types
  // falls through to the empty list. The ids stand in display order.
  switch (static_cast<part_package::type>(in_type)) {
    case part_package::type::DAILY:
      return {"daily1", "daily2", "daily3", "daily4"};
    case part_package::type::WEEKLY:
      return {"weekly1", "weekly2", "weekly3", "weekly4"};
    case part_package::type::MONTHLY:
      return {"monthly1", "monthly2", "monthly3", "monthly4", "monthly5", "monthly6"};
    case part_package::type::NORMAL:
      return {"package_skull_1"};
  }
  return {};
}

bool list::add_item(const std::string& in_product_id) {
  if (in_product_id.empty()) return false;
  std::shared_ptr<iap::iap_data> product = iap::iap_data_mgr::instance().get_item(in_product_id);
  // The && tests the product before it is moved into the row data. An id without a product adds no
  // row, and make_items goes on with the next id.
  return product && AddDataItem(std::make_shared<item_data>(std::move(product)));
}

bool list::make_items(int in_type) {
  if (!data_items()) return false;
  RecycleAll();
  const std::vector<std::string> ids = product_ids(in_type);
  // An unknown type ends here with the old rows already recycled, and the false result reaches the
  // caller through make_list.
  if (ids.empty()) return false;
  for (const std::string& id : ids) add_item(id);
  ViewUpdate(true);
  return true;
}

// --- page ---

void part_package::init() {
  util_mgr::instance().check_null(TAG, list_.get(), "list");
  util_mgr::instance().set_text(txt_time_.get(), "", "");
  // Created before the lookup of "tab", so part_base_ exists even when that object is missing and
  // init returns early.
  part_base_ = std::make_unique<part_base<type>>();
  engine::transform* tabs = transform().find("tab");
  if (!tabs) return;
  const lang_mgr& lang = lang_mgr::instance();
  for (const sub_tab& t : kSubTabs) {
    part_base_->add_owner_tab(this, t.type, tabs, t.obj_name, lang.get_text(t.label_key));
  }
}

void part_package::dispose() {
  // part_base_ is null if init has not run, hence the test. It is disposed while the page's own
  // base is still intact.
  if (part_base_) part_base_->dispose();
  part_abstract::dispose();
}

bool part_package::add_event() {
  // When the base declines, no handler is added. The four handlers below are bound to this page,
  // so remove_event must take off the same four; a new one belongs in both methods.
  if (!part_abstract::add_event()) return false;
  shop_mgr::instance().event_refresh.add(this, &part_package::onShopRefresh);
  shop_reset_time_mgr& resets = shop_reset_time_mgr::instance();
  resets.event_refresh_daily.add(this, &part_package::onRefreshDaily);
  resets.event_refresh_weekly.add(this, &part_package::onRefreshWeekly);
  resets.event_refresh_monthly.add(this, &part_package::onRefreshMonthly);
  return true;
}

bool part_package::remove_event() {
  if (!part_abstract::remove_event()) return false;
  shop_mgr::instance().event_refresh.remove(this, &part_package::onShopRefresh);
  shop_reset_time_mgr& resets = shop_reset_time_mgr::instance();
  resets.event_refresh_daily.remove(this, &part_package::onRefreshDaily);
  resets.event_refresh_weekly.remove(this, &part_package::onRefreshWeekly);
  resets.event_refresh_monthly.remove(this, &part_package::onRefreshMonthly);
  return true;
}

bool part_package::refresh(const obj_list&) {
  did_refresh_ = true;
  // The first showing opens the daily sub-tab and builds its rows. Later showings keep the chosen
  // sub-tab and only redraw the rows that are there.
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    set_part(type::DAILY);
    return true;
  }
  refresh_list();
  return true;
}

bool part_package::make_list() {
  list* rows = list_.get();
  return rows && rows->make_items(static_cast<int>(get_current_type()));
}

bool part_package::refresh_list() {
  list* rows = list_.get();
  return rows && rows->refresh({});
}

bool part_package::set_part(type in_type) {
  // The type must be set before make_list, which asks get_current_type; the other way round would
  // build the rows of the sub-tab just left.
  if (part_base_) part_base_->set_type(in_type, false);
  const bool made = make_list();
  // The text may still hold the countdown of the sub-tab just left, so it is hidden until a tick
  // for the new one passes onResetTick.
  util_mgr::instance().set_visible_obj(txt_time_.get(), false);
  return made;
}

void part_package::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

part_package::type part_package::get_current_type() const {
  // Before init there is no part_base_, and DAILY stands in, the same type the first refresh
  // opens.
  return part_base_ ? part_base_->current_type() : type::DAILY;
}

bool part_package::set_reset_time(float in_remain_sec) {
  engine::ui::text* txt = txt_time_.get();
  if (!txt) return false;
  const util_mgr& u = util_mgr::instance();
  // The cast drops the fraction: 0.9 becomes 0 and hides the text, while 1.9 becomes 1 and is
  // still shown. Hiding also returns true; false means only that there is no text widget.
  const int sec = static_cast<int>(in_remain_sec);
  if (sec < 1) {
    u.set_visible_obj(txt, false);
    return true;
  }
  txt->set_text(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("PACKAGE_RESET_HELP"), 0,
                                           ns_time::time_mgr::instance().time_to_str_num2_brief(sec)));
  u.set_visible_obj(txt, true);
  return true;
}

void part_package::onShopRefresh() {
  // A hidden page draws nothing and only clears did_refresh_, which refresh() sets again at the
  // next showing. For a shown page a redraw is enough: make_items does not filter out bought
  // products, so the set of rows stays the same and only their buttons change.
  if (!is_active_and_enabled()) {
    did_refresh_ = false;
    return;
  }
  refresh_list();
}

void part_package::onResetTick(type in_type, float in_remain_sec) {
  // All the timers share one text, so a tick counts only for the open sub-tab: a weekly tick while
  // DAILY is open is dropped and cannot overwrite the daily countdown.
  if (!is_active_and_enabled() || get_current_type() != in_type) return;
  set_reset_time(in_remain_sec);
}

}  // namespace ns_shop::manage::package
