/*
 * Shows the special in-app products: the ad removal, two period products and the growth passes
 * still to be bought. make_items turns product ids into data rows through add_item, and each row's
 * refresh draws its text from str_desc and its button from str_buy. A click passes the product id
 * to shop_mgr. Changes come back through the refresh events of shop_mgr and goods_period_mgr,
 * which redraw the list when the page is visible and otherwise only mark it as not drawn.
 */
#include "src/features/shop/ui/manage/special/part_special.h"

#include "src/features/goods_period/converter_goods_period_product_mgr.h"
#include "src/features/goods_period/goods_period_info_mgr.h"
#include "src/features/goods_period/goods_period_mgr.h"
#include "src/features/grow_pass/converter_grow_pass_product_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/ui/manage/product_desc.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_shop::manage::special {

using category = iap::iap_enum::category;

// Empty both for a product that is no period product and for one without a record; str_buy relies
// on this and takes a value to mean that the period was bought.
std::optional<std::pair<int, int>> period_days(const std::string& in_product_id) {
  const auto kind = converter_goods_period_product_mgr::instance().get_goods_period_type(in_product_id);
  if (kind == ns_goods_period::goods_period_enum::type::NONE) return std::nullopt;
  const auto record = ns_goods_period::goods_period_info_mgr::instance().get_item(kind);
  if (!record) return std::nullopt;
  return std::make_pair(record->current_day(), record->max_day());
}

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  // The results are not used, so init succeeds even with a widget missing; refresh tests the
  // picture and the button again before calling them.
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_buy_.get(), "btn_buy");
  return true;
}

void item::set_widgets(const widgets& in_widgets) {
  img_pic_ = in_widgets.img_pic;
  txt_title_ = in_widgets.txt_title;
  txt_desc_ = in_widgets.txt_desc;
  btn_buy_ = in_widgets.btn_buy;
}

std::string item::str_desc() const {
  std::string desc;
  if (!data() || !data()->iap_data) return desc;
  const iap::iap_data& product = *data()->iap_data;
  const lang_mgr& lang = lang_mgr::instance();
  // The fixed line comes first, ahead of the rewards. The category is tested before the id, so a
  // PASS product gets the pass text whatever its id is.
  if (product.category() == category::PASS) {
    desc = "- " + lang.get_text("GROW_PASS_DESC");
  } else if (product.product_id() == "ad_free") {
    desc = "- " + lang.get_text("AD_FREE");
  }
  if (product.category() == category::PERIOD) {
    // A period product gives its direct rewards once and the others every day.
    auto add_period = [&](const std::vector<reward_ptr>& in_rewards, const char* in_key) {
      const std::string when = lang.get_text(in_key);
      for (const reward_ptr& r : in_rewards) {
        // The line is built first and the moment put in brackets after it: a reward line A with
        // the moment B reads A(B). Null rewards are skipped.
        if (r) add_line(desc, lang_mgr::fill_placeholders("{0}({1})", {str_reward_line(*r), when}));
      }
    };
    add_period(product.direct_reward_items(), "DIRECT");
    add_period(product.reward_items(), "EVERYDAY");
  } else {
    add_reward_lines(desc, product.direct_reward_items());
    add_reward_lines(desc, product.reward_items());
  }
  add_mileage_line(desc, product.mileage());
  return desc;
}

std::pair<std::string, bool> item::str_buy() const {
  if (!data() || !data()->iap_data) return {"", false};
  const iap::iap_data& product = *data()->iap_data;
  const std::string done = lang_mgr::instance().get_text("BUY_COMPLETE");
  if (product.category() == category::PERIOD) {
    // A running period is tested before the general purchase record because it carries more to
    // show: day 3 of 30 gives the BUY_COMPLETE text followed by (3/30). Without a record the
    // product falls through to the checks below and may show its price.
    if (const auto days = period_days(product.product_id())) {
      const util_mgr& u = util_mgr::instance();
      return {lang_mgr::fill_placeholders("{0}({1}/{2})", {done, u.str_num(days->first), u.str_num(days->second)}),
              true};
    }
  }
  if (iap::iap_info_mgr::instance().is_purchased(product.product_id())) return {done, true};
  return {product.cost(), false};
}

bool item::refresh() {
  if (!data() || !data()->iap_data) return false;
  const util_mgr& u = util_mgr::instance();
  if (engine::ui::image* pic = img_pic_.get()) {
    pic->set_sprite(data()->sprite);
    // The native size is taken from the sprite, so it is applied only when there is one; without a
    // sprite the picture is hidden.
    if (data()->sprite) pic->set_native_size();
    u.set_visible_obj(pic, data()->sprite != nullptr);
  }
  u.set_text(txt_title_.get(), data()->iap_data->title(), "");
  u.set_text(txt_desc_.get(), str_desc(), "");
  if (btn_common* buy = btn_buy_.get()) {
    const auto [text, is_owned] = str_buy();
    buy->set_text(text);
    // Alpha is set in both cases because rows are recycled: one that last showed a bought product
    // would otherwise stay dimmed.
    buy->set_alpha(is_owned ? 0.5f : 1.0f);
  }
  return true;
}

void item::onBuyClick() {
  // A click that lands while the list is scrolling is dropped, and the sound below plays only for
  // a click that goes on to claim the product.
  if (!data() || !data()->iap_data || game_info_mgr::instance().is_scrolling()) return;
  if (iap::iap_info_mgr::instance().is_purchased(data()->iap_data->product_id())) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  shop_mgr::instance().claim_product(data()->iap_data->product_id());
}

// --- list ---

bool list::add_item(const std::string& in_product_id, const sprite_ptr& in_sprite) {
  if (in_product_id.empty()) return false;
  std::shared_ptr<iap::iap_data> product = iap::iap_data_mgr::instance().get_item(in_product_id);
  // An id without product data adds no row and returns false; make_items ignores that result, so
  // the remaining products are still listed.
  if (!product) return false;
  return AddDataItem(std::make_shared<item_data>(std::move(product), in_sprite));
}

std::vector<std::string> list::grow_pass_ids() {
  std::vector<std::string> ids;
  // In the judge version every pass not yet owned is listed, otherwise only the first. With passes
  // 1 and 2 owned, a normal build gives just pass 3, the judge version 3 up to GROW_PASS_LAST.
  const bool is_all = game_info_mgr::instance().is_judge_version();
  const auto& owned = iap::iap_info_mgr::instance();
  for (int n = 1; n <= GROW_PASS_LAST; ++n) {
    const std::string id =
        converter_grow_pass_product_mgr::instance().get_product_id(static_cast<ns_grow_pass::grow_pass_enum::type>(n));
    // Skipped numbers do not reach the break below, so the search moves on past owned passes and
    // numbers without a product.
    if (id.empty() || owned.is_purchased(id)) continue;
    ids.push_back(id);
    if (!is_all) break;
  }
  return ids;
}

bool list::make_items() {
  if (!data_items()) return false;
  // The old rows are recycled before the new ones are added, and the view is updated once at the
  // end rather than per row.
  RecycleAll();
  // The numbers are positions in the list's sprites: 0 to 2 belong to the fixed products in this
  // order, and 3 is shared by all the growth passes.
  add_item("ad_free", get_sprite(0));
  add_item("period_dwarf", get_sprite(1));
  add_item("period_flame", get_sprite(2));
  for (const std::string& id : grow_pass_ids()) add_item(id, get_sprite(3));
  ViewUpdate(true);
  return true;
}

// --- page ---

bool part_special::add_event() {
  if (!part_abstract::add_event()) return false;
  shop_mgr::instance().event_refresh.add(this, &part_special::onRefresh);
  // The second event is needed because the day count on a period product's button comes from the
  // goods period records, not from the shop.
  ns_goods_period::goods_period_mgr::instance().event_refresh.add(this, &part_special::onRefresh);
  return true;
}

bool part_special::remove_event() {
  if (!part_abstract::remove_event()) return false;
  shop_mgr::instance().event_refresh.remove(this, &part_special::onRefresh);
  ns_goods_period::goods_period_mgr::instance().event_refresh.remove(this, &part_special::onRefresh);
  return true;
}

bool part_special::refresh(const obj_list&) { return build_or_redraw(); }

void part_special::onRefresh() {
  if (!is_active_and_enabled()) {
    // A hidden page does no list work; clearing the flag records that what it last drew is out of
    // date.
    did_refresh_ = false;
    return;
  }
  refresh_list();
}

}  // namespace ns_shop::manage::special
