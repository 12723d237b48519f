/*
 * Turns the advert row and the bundle slots into item_data rows, draws each row from its data, and
 * sends a tap either to the advert watch or to the shop's claim. Whether a row holds ad_data
 * decides both its description and its tap. The page listens to three events: a shop refresh
 * rebuilds the rows, because product ids may change, while the advert events just redraw them. An
 * event that finds the page hidden only clears did_refresh_, and the next refresh then builds the
 * list again.
 */
#include "src/features/shop/ui/manage/starstone/part_starstone.h"

#include "src/features/ad/ad_connect_mgr.h"
#include "src/features/ad/ad_info_mgr.h"
#include "src/features/ad/ad_mgr.h"
#include "src/features/ad/ad_watch_mgr.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/ui/manage/product_desc.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_data_list.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_shop::manage::starstone {

using ad_kind = ns_ad::ad_enum::index;

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_buy_.get(), "btn_buy");
  u.check_null(TAG, event_x2_.get(), "event_x2");
  return true;
}

void item::set_widgets(const widgets& in_widgets) {
  img_pic_ = in_widgets.img_pic;
  txt_title_ = in_widgets.txt_title;
  txt_desc_ = in_widgets.txt_desc;
  btn_buy_ = in_widgets.btn_buy;
  event_x2_ = in_widgets.event_x2;
}

// Joins the lines in a fixed order: direct rewards, other rewards, mileage, then the advert count.
// A row without a product gives an empty text.
std::string item::str_desc() const {
  std::string desc;
  if (!data() || !data()->iap_data) return desc;
  const iap::iap_data& product = *data()->iap_data;
  add_reward_lines(desc, product.direct_reward_items());
  add_reward_lines(desc, product.reward_items());
  add_mileage_line(desc, product.mileage());
  const ns_ad::ad_data* ad = data()->ad_data.get();
  // A limit of zero or less prints no count line. With a limit of 5, two watches print "2/5", and
  // an advert with no record yet prints "0/5".
  if (ad && ad->max_count > 0) {
    const auto record = ns_ad::ad_info_mgr::instance().get_item(ad->index, true);
    const util_mgr& u = util_mgr::instance();
    const std::string count = u.str_num(record ? record->watch_count : 0) + "/" + u.str_num(ad->max_count);
    add_line(desc, "- " + lang_mgr::fill_placeholder(lang_mgr::instance().get_text("AD_PICK_LIMIT"), 0, count));
  }
  return desc;
}

bool item::refresh() {
  if (!data() || !data()->iap_data) return false;
  const util_mgr& u = util_mgr::instance();
  const iap::iap_data& product = *data()->iap_data;
  if (engine::ui::image* pic = img_pic_.get()) {
    pic->set_sprite(data()->sprite);
    // get_sprite gives null for a position past the end of sprite_list; the image is then hidden
    // rather than left without a picture.
    u.set_visible_obj(pic, data()->sprite != nullptr);
  }
  u.set_text(txt_title_.get(), product.title(), "");
  u.set_text(txt_desc_.get(), str_desc(), "");
  if (btn_common* buy = btn_buy_.get()) buy->set_text(product.cost());
  // The advert offer is made with category NONE, so its badge stays hidden.
  u.set_visible_obj(event_x2_.get(), product.category() == iap::iap_enum::category::X2);
  return true;
}

void item::onBuyClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The offer's product is made on the spot and has no catalogue entry to claim, so an advert row
  // must leave here before iap_buy.
  if (data()->ad_data) {
    check_show_ad();
    return;
  }
  iap_buy();
}

// Repeats the data test because it can be called without going through onBuyClick. True means that
// ad_watch_start accepted the watch.
bool item::check_show_ad() {
  if (!data() || !data()->ad_data) return false;
  if (!ns_quest::quest_mgr::instance().check_complete_to_contents_open(true)) return false;
  // The amount comes from the same advert row value that make_ad_product describes, so the text
  // and the reward agree.
  auto rewards = std::make_shared<ns_reward::reward_data_list>();
  rewards->add_item(ns_reward::reward_enum::type::GOODS, static_cast<int>(ns_goods::goods_enum::goods_type::STAR_STONE),
                    data()->ad_data->value);
  return ns_ad::ad_watch_mgr::instance().ad_watch_start(ad_kind::STARSTONE, rewards, true);
}

bool item::iap_buy() {
  if (!data() || !data()->iap_data) return false;
  return shop_mgr::instance().claim_product(data()->iap_data->product_id());
}

// --- list ---

std::shared_ptr<iap::iap_data> list::make_ad_product(const ns_ad::ad_data& in_ad) {
  auto product = std::make_shared<iap::iap_data>(
      "", iap::iap_data_mgr::str_starstone(in_ad.value), lang_mgr::instance().get_text("AD_WATCH"),
      iap::iap_enum::category::NONE, iap::iap_enum::product_type::CONSUMABLE, in_ad.max_count, 0);
  product->add_reward(std::make_shared<ns_reward::reward_data>(
      ns_reward::reward_enum::type::GOODS, static_cast<int>(ns_goods::goods_enum::goods_type::STAR_STONE), in_ad.value));
  return product;
}

// Slot 3 gives "star2x3" until that product is purchased, then "star3". The choice is made while
// the list is built, so redrawing an existing row doesn't change its product.
std::string list::product_id_of(int in_slot) {
  const std::string twice = "star2x" + std::to_string(in_slot);
  if (!iap::iap_info_mgr::instance().is_purchased(twice)) return twice;
  return "star" + std::to_string(in_slot);
}

bool list::add_item(const std::string& in_product_id, const sprite_ptr& in_sprite) {
  if (in_product_id.empty()) return false;
  std::shared_ptr<iap::iap_data> product = iap::iap_data_mgr::instance().get_item(in_product_id);
  if (!product) return false;
  // The null advert marks the row as a bundle for str_desc and onBuyClick.
  return AddDataItem(std::make_shared<item_data>(std::move(product), in_sprite, nullptr));
}

bool list::make_items() {
  if (!data_items()) return false;
  RecycleAll();
  if (std::shared_ptr<ns_ad::ad_data> ad = ns_ad::ad_mgr::instance().get_data(ad_kind::STARSTONE)) {
    AddDataItem(std::make_shared<item_data>(make_ad_product(*ad), get_sprite(0), ad));
  }
  // The slot number is also the picture position. Picture 0 stays reserved for the offer, so the
  // bundles keep their pictures when there is no advert row or a product is skipped.
  for (int k = 1; k <= BUNDLE_COUNT; ++k) add_item(product_id_of(k), get_sprite(k));
  ViewUpdate(true);
  return true;
}

// --- page ---

bool part_starstone::add_event() {
  // If the base refuses, no handler is added. Each handler added below has its matching removal in
  // remove_event; keep the two lists the same.
  if (!part_abstract::add_event()) return false;
  shop_mgr::instance().event_refresh.add(this, &part_starstone::onShopRefresh);
  ns_pick::pick_mgr::instance().event_ad_refresh.add(this, &part_starstone::onAdCountRefresh);
  ns_ad::ad_mgr::instance().event_refresh.add(this, &part_starstone::onAdRefresh);
  return true;
}

bool part_starstone::remove_event() {
  if (!part_abstract::remove_event()) return false;
  shop_mgr::instance().event_refresh.remove(this, &part_starstone::onShopRefresh);
  ns_pick::pick_mgr::instance().event_ad_refresh.remove(this, &part_starstone::onAdCountRefresh);
  ns_ad::ad_mgr::instance().event_refresh.remove(this, &part_starstone::onAdRefresh);
  return true;
}

bool part_starstone::refresh(const obj_list&) {
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    // Also clears a rebuild mark left by an event before the first showing, so that the next call
    // doesn't build the list a second time.
    did_refresh_ = true;
    make_list();
    ns_ad::ad_connect_mgr::instance().refresh();
    return true;
  }
  // A change that came while the page was hidden may have changed which bundles it lists.
  if (!did_refresh_) {
    did_refresh_ = true;
    make_list();
    return true;
  }
  refresh_list();
  return true;
}

// Rebuilds instead of redrawing, since a purchase can change the result of product_id_of.
void part_starstone::onShopRefresh() {
  if (!is_active_and_enabled()) {
    did_refresh_ = false;
    return;
  }
  make_list();
}

// Watch counts change only the text of existing rows, so a shown page just redraws them.
void part_starstone::onAdCountRefresh() {
  if (!is_active_and_enabled()) {
    did_refresh_ = false;
    return;
  }
  refresh_list();
}

// The kind is ignored: a refresh of any advert redraws the rows.
void part_starstone::onAdRefresh(ad_kind) { onAdCountRefresh(); }

}  // namespace ns_shop::manage::starstone
