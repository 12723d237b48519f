/*
 * Carries out shop purchases by two routes. buy sells a table row for goods: it works out the
 * rewards, makes every check it can, takes the price, grants, and only then counts the purchase.
 * claim_product sorts catalogue products by category and price, and passes those it may grant at
 * once to buy_complete. Both routes record the purchase before they dispatch the shop refresh, so
 * that listeners read the new state.
 */
#include "src/features/shop/util_buy.h"

#include <cstdint>

#include "src/features/buff_bless/buff_bless_enum.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/goods_period/goods_period_connect_mgr.h"
#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/real_money.h"
#include "src/features/shop/shop_connect_mgr.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/model/player/equipment_enum.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/net/session.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_shop {

namespace {

using idx = shop_enum::index;
using reward_type = ns_reward::reward_enum::type;
using goods = ns_goods::goods_enum::goods_type;
using eq = ns_equipment::equipment_enum;

std::shared_ptr<ns_reward::reward_data> goods_of(goods in_type, std::int64_t in_value) {
  return std::make_shared<ns_reward::reward_data>(reward_type::GOODS, static_cast<int>(in_type), in_value);
}
// Equipment is granted as a single piece; the row's value plays no part.
std::shared_ptr<ns_reward::reward_data> armour_of(int in_equipment_index) {
  return std::make_shared<ns_reward::reward_data>(reward_type::EQUIPMENT, in_equipment_index, 1);
}

// The armour that a row sells with star stones (the mileage rows) or alone; -1 for the others.
int armour_of_row(idx in_index, bool& out_with_stones) {
  // Set before the first switch because its cases return directly. Past that switch it turns
  // false, which is also its value when the answer is -1.
  out_with_stones = true;
  switch (in_index) {
    case idx::MILEAGE_ARMOR_DWARF: return eq::INDEX_ARMOR_DWARF;
    case idx::MILEAGE_ARMOR_PUMPKIN: return eq::INDEX_ARMOR_PUMPKIN;
    case idx::MILEAGE_ARMOR_BLACKBALL: return eq::INDEX_ARMOR_BLACKBALL;
    case idx::MILEAGE_ARMOR_SANTA: return eq::INDEX_ARMOR_SANTA_SLIME;
    case idx::MILEAGE_ARMOR_LUCKY_BAG: return eq::INDEX_ARMOR_LUCKY_BAG;
    default: break;
  }
  out_with_stones = false;
  switch (in_index) {
    case idx::ARMOR_HIGH_CLASS_KNIGHT: return eq::INDEX_ARMOR_HIGH_CLASS_KNIGHT;
    // The same armour as MILEAGE_ARMOR_PUMPKIN. Several armours are sold by two rows, and owning
    // one from either row makes has_armor refuse the other.
    case idx::PUMPKIN_ARMOR: return eq::INDEX_ARMOR_PUMPKIN;
    case idx::BLACKBALL_ARMOR: return eq::INDEX_ARMOR_BLACKBALL;
    case idx::SANTA_SLIME_ARMOR: return eq::INDEX_ARMOR_SANTA_SLIME;
    case idx::LUCKY_BAG_ARMOR: return eq::INDEX_ARMOR_LUCKY_BAG;
    case idx::DARK_SLIME_ARMOR: return eq::INDEX_ARMOR_DARK_SLIME;
    default: return -1;
  }
}

// The goods a row sells by its value; NONE for the others.
goods goods_of_row(idx in_index) {
  switch (in_index) {
    case idx::MILEAGE_STARSTONE:
    case idx::PUMPKIN_STARSTONE:
    case idx::BLACKBALL_STARSTONE:
    case idx::SANTA_SLIME_STARSTONE:
    case idx::LUCKY_BAG_STARSTONE:
    case idx::DARK_SLIME_STARSTONE:
    case idx::SANTA_SLIME2_STARSTONE: return goods::STAR_STONE;
    case idx::KEY_DUNGEON_DWARF: return goods::KEY_DUNGEON_DWARF;
    case idx::KEY_DUNGEON_FLAME: return goods::KEY_DUNGEON_FLAME;
    case idx::KEY_PVP_BASIC: return goods::KEY_PVP_BASIC;
    case idx::KEY_DUNGEON_VORUN: return goods::KEY_DUNGEON_VORUN;
    case idx::KEY_RAID: return goods::KEY_RAID;
    default: return goods::NONE;
  }
}

// These rows grant one GOLDY blessing each, whatever their value says.
bool is_goldy_row(idx in_index) {
  switch (in_index) {
    case idx::PUMPKIN_BUFF_GOLDY:
    case idx::BLACKBALL_BUFF_GOLDY:
    case idx::SANTA_SLIME_BUFF_GOLDY:
    case idx::LUCKY_BAG_BUFF_GOLDY:
    case idx::DARK_SLIME_BUFF_GOLDY:
    case idx::SANTA_SLIME2_BUFF_GOLDY: return true;
    default: return false;
  }
}

// The red notice of the key; false, the refused purchase's answer.
bool refuse(const char* in_key) {
  ns_notice::notice_mgr::instance().show_error_notice(in_key);
  return false;
}

}  // namespace

// Tries goods, armour and blessing in that order, and the first match decides. A
// MILEAGE_ARMOR_DWARF row with value 500 gives 500 star stones and the armour, while a
// PUMPKIN_ARMOR row gives the armour alone. A null row or an index in no group gives an empty
// list, which buy refuses; a new row therefore needs an entry in one of the helpers above.
util_buy::reward_list util_buy::get_reward(const shop_data* in_data) const {
  reward_list out;
  if (!in_data) return out;
  const idx index = in_data->index;
  if (const goods g = goods_of_row(index); g != goods::NONE) {
    out.push_back(goods_of(g, in_data->value));
    return out;
  }
  bool with_stones = false;
  if (const int armour = armour_of_row(index, with_stones); armour >= 0) {
    if (with_stones) out.push_back(goods_of(goods::STAR_STONE, in_data->value));
    out.push_back(armour_of(armour));
    return out;
  }
  if (is_goldy_row(index)) {
    out.push_back(std::make_shared<ns_reward::reward_data>(
        reward_type::BUFF_BLESS, static_cast<int>(ns_buff_bless::buff_bless_enum::index::GOLDY), 1));
  }
  return out;
}

// One owned armour is enough to refuse the whole row, including any star stones sold with it.
// Equipment that is_armor doesn't recognise is passed over.
bool util_buy::has_armor(const reward_list& in_rewards) const {
  const ns_equipment::equipment_mgr& equipment = ns_equipment::equipment_mgr::instance();
  const ns_equipment::equipment_info_mgr& mine = ns_equipment::equipment_info_mgr_my::instance();
  for (const auto& reward : in_rewards) {
    if (!reward || reward->type() != reward_type::EQUIPMENT) continue;
    if (equipment.is_armor(reward->index()) && mine.get_info(reward->index())) return true;
  }
  return false;
}

// The order matters: checks that cost nothing come first, then the price, the grant, the count and
// the save. An unknown row returns false without a notice.
bool util_buy::buy(shop_enum::index in_index) const {
  shop_mgr& shop = shop_mgr::instance();
  const std::shared_ptr<shop_data> row = shop.get_data(in_index);
  if (!row) return false;
  shop_info_mgr& counts = shop_info_mgr::instance();
  // With a buy_count of 3, the third purchase passes (2 is below 3) and the fourth is refused.
  // Rows that aren't limited skip the test.
  if (row->is_limited() && counts.get_buy_count(in_index) >= row->buy_count) return refuse("BUY_FAIL_COUNT");
  const reward_list rewards = get_reward(row.get());
  if (rewards.empty()) return refuse("");
  // Whatever its owners would refuse now is refused before anything is spent.
  if (has_armor(rewards)) return refuse("HAVE_ALREADY");
  ns_reward::reward_mgr& grants = ns_reward::reward_mgr::instance();
  // Plain pointers into rewards, which keeps the records alive until the function ends.
  std::vector<const ns_reward::reward_data*> records;
  for (const auto& reward : rewards) records.push_back(reward.get());
  if (!grants.take_util() || !grants.take_util()->can_take(records)) return refuse("BUY_FAIL_REWARD");

  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  // Nothing has been granted or counted yet, so a failed deduction can return without undoing
  // anything.
  if (!wallet.sub_goods(row->goods_type, std::int64_t{row->cost}, true, true, REASON_BUY)) return false;
  if (!grants.take(&rewards)) {
    // Refused after all: the price goes back and nothing is counted.
    wallet.add_goods(row->goods_type, std::int64_t{row->cost}, true, "shop_buy_refund");
    return refuse("BUY_FAIL_REWARD");
  }
  // Reached only after a successful grant, so a refused purchase doesn't use up the row's limit.
  counts.add_buy_count(in_index);
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(true);
  shop.dispatch_refresh(false);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("BUY_NOTICE_BRIEF"));
  ns_sound::sound_helper::instance().play_effect_levelup();
  return true;
}

// Grants a product and does the bookkeeping. It tests neither the price nor the contents gate
// itself; claim_product does that before calling, and another caller must do the same.
bool util_buy::buy_complete(const std::string& in_product_id) const {
  const std::shared_ptr<iap::iap_data> product = iap::iap_data_mgr::instance().get_item(in_product_id);
  if (!product) {
    ns_network::session::instance().server_error(
        lang_mgr::fill_placeholder("buy_complete fail. product_id {0}", 0, in_product_id));
    return false;
  }
  // For a period product the reward lists are not granted here. Mileage, the count, the popup and
  // the save below still apply to it.
  if (product->category() == iap::iap_enum::category::PERIOD) {
    // Its goods come day by day from the server: the period records are read again.
    ns_goods_period::goods_period_connect_mgr::instance().refresh();
  } else {
    ns_reward::reward_mgr& grants = ns_reward::reward_mgr::instance();
    for (const auto* list : {&product->reward_items(), &product->direct_reward_items()}) {
      for (const auto& reward : *list) {
        if (reward) grants.take_using_data(reward.get(), true, true);
      }
    }
  }
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  if (product->mileage() > 0) wallet.mileage_add(product->mileage(), true, "iap_buy");
  // Must come before dispatch_refresh: the star-stone tab rebuilds on the shop refresh and asks
  // iap_info_mgr which bundles are already purchased.
  iap::iap_info_mgr::instance().add_buy_count(in_product_id);
  // A product without a title skips the popup only; the sound, refresh and save still follow.
  if (!product->title().empty()) {
    const lang_mgr& texts = lang_mgr::instance();
    ns_popup::popup_mgr::instance().show_common_popup(
        texts.get_text("BUY"), lang_mgr::fill_placeholders(texts.get_text("BUY_NOTICE"), {"", product->title()}));
  }
  ns_sound::sound_helper::instance().play_effect_levelup();
  shop_mgr::instance().dispatch_refresh(false);
  ns_message_box::message_box_connect_mgr::instance().count_get();
  // The save manager may be absent; the purchase then still succeeds without this save.
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(true);
  return true;
}

// An empty or unknown id returns false without a notice. Otherwise the free case, the period gate
// and the price test run in that order, and what passes them all is granted at once.
bool util_buy::claim_product(const std::string& in_product_id) const {
  if (in_product_id.empty()) return false;
  const std::shared_ptr<iap::iap_data> product = iap::iap_data_mgr::instance().get_item(in_product_id);
  if (!product) return false;
  // Free products leave before the price test, and the answer is whatever purchase_free returns;
  // buy_complete isn't called from here for them.
  if (product->category() == iap::iap_enum::category::FREE) {
    return shop_connect_mgr::instance().purchase_free(in_product_id);
  }
  // The gate is asked only for period products, because the category test comes first and stops
  // the condition for the others.
  if (product->category() == iap::iap_enum::category::PERIOD &&
      !ns_quest::quest_mgr::instance().check_complete_to_contents_open(true)) {
    return false;
  }
  // No store interface in this build: a product sold for money is never granted on a tap.
  if (is_real_money_price(product->cost())) return refuse("SHOP_NOT_AVAILABLE");
  return buy_complete(in_product_id);
}

}  // namespace ns_shop
