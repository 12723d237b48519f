#include "src/features/shop/iap/iap_data_mgr.h"

#include <initializer_list>

#include "src/features/shop/iap/iap_id.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/equipment_enum.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/pick_key_enum.h"
#include "src/services/game/lang_mgr.h"

namespace ns_shop::iap {

namespace {

using category = iap_enum::category;
using product_type = iap_enum::product_type;
using reward_type = ns_reward::reward_enum::type;
using goods = ns_goods::goods_enum::goods_type;
using key = ns_pick_key::pick_key_enum::index;
using equipment = ns_equipment::equipment_enum;

std::shared_ptr<ns_reward::reward_data> stones(std::int64_t in_value) {
  return std::make_shared<ns_reward::reward_data>(reward_type::GOODS, static_cast<int>(goods::STAR_STONE), in_value);
}
std::shared_ptr<ns_reward::reward_data> goods_of(goods in_type, std::int64_t in_value) {
  return std::make_shared<ns_reward::reward_data>(reward_type::GOODS, static_cast<int>(in_type), in_value);
}
std::shared_ptr<ns_reward::reward_data> keys(key in_key, std::int64_t in_value) {
  return std::make_shared<ns_reward::reward_data>(reward_type::PICK_KEY, static_cast<int>(in_key), in_value);
}
std::shared_ptr<ns_reward::reward_data> item(int in_equipment) {
  return std::make_shared<ns_reward::reward_data>(reward_type::EQUIPMENT, in_equipment, 1);
}

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

struct starstone_slot {
  const char* plain_id;
  const char* double_id;
  const char* cost;
  int mileage;
  std::int64_t value;
};

constexpr starstone_slot STARSTONE_SLOTS[] = {
    {iap_id::PRODUCT_ID_STARSTONE_1, iap_id::PRODUCT_ID_STARSTONE2X_1, "1,200원", 10, iap_enum::STARSTONE_VALUE_1},
    {iap_id::PRODUCT_ID_STARSTONE_2, iap_id::PRODUCT_ID_STARSTONE2X_2, "5,900원", 50, iap_enum::STARSTONE_VALUE_2},
    {iap_id::PRODUCT_ID_STARSTONE_3, iap_id::PRODUCT_ID_STARSTONE2X_3, "11,000원", 100, iap_enum::STARSTONE_VALUE_3},
    {iap_id::PRODUCT_ID_STARSTONE_4, iap_id::PRODUCT_ID_STARSTONE2X_4, "33,000원", 300, iap_enum::STARSTONE_VALUE_4},
    {iap_id::PRODUCT_ID_STARSTONE_5, iap_id::PRODUCT_ID_STARSTONE2X_5, "55,000원", 500, iap_enum::STARSTONE_VALUE_5},
    {iap_id::PRODUCT_ID_STARSTONE_6, iap_id::PRODUCT_ID_STARSTONE2X_6, "110,000원", 1000, iap_enum::STARSTONE_VALUE_6},
};

// A timed package: its kind's name key and number make its title; the first of each kind is free.
struct package_row {
  const char* id;
  const char* name_key;
  int number;
  const char* cost;  // null: free
  int mileage;
  std::int64_t stones;
  std::int64_t star5_keys;  // SOLDIER_STAR_5 keys (daily2 takes SOLDIER_STAR_4 instead)
  int weapon;               // -1: none
};

constexpr package_row PACKAGES[] = {
    {iap_id::PRODUCT_ID_DAILY_1, "INAPP_DAILY", 1, nullptr, 0, 500, 0, -1},
    {iap_id::PRODUCT_ID_DAILY_2, "INAPP_DAILY", 2, "1,200원", 10, 1000, 0, -1},
    {iap_id::PRODUCT_ID_DAILY_3, "INAPP_DAILY", 3, "5,900원", 50, 5000, 1, -1},
    {iap_id::PRODUCT_ID_DAILY_4, "INAPP_DAILY", 4, "11,000원", 100, 10000, 2, -1},
    {iap_id::PRODUCT_ID_WEEKLY_1, "INAPP_WEEKLY", 1, nullptr, 0, 1000, 0, -1},
    {iap_id::PRODUCT_ID_WEEKLY_2, "INAPP_WEEKLY", 2, "5,900원", 50, 5000, 1, equipment::WEAPON_B_STAR_3},
    {iap_id::PRODUCT_ID_WEEKLY_3, "INAPP_WEEKLY", 3, "11,000원", 100, 10000, 2, equipment::WEAPON_B_STAR_4},
    {iap_id::PRODUCT_ID_WEEKLY_4, "INAPP_WEEKLY", 4, "33,000원", 300, 30000, 3, equipment::WEAPON_B_STAR_5},
    {iap_id::PRODUCT_ID_MONTHLY_1, "INAPP_MONTHLY", 1, nullptr, 0, 2000, 0, -1},
    {iap_id::PRODUCT_ID_MONTHLY_2, "INAPP_MONTHLY", 2, "5,900원", 50, 5000, 1, equipment::WEAPON_A_STAR_1},
    {iap_id::PRODUCT_ID_MONTHLY_3, "INAPP_MONTHLY", 3, "11,000원", 100, 10000, 2, equipment::WEAPON_A_STAR_2},
    {iap_id::PRODUCT_ID_MONTHLY_4, "INAPP_MONTHLY", 4, "33,000원", 300, 30000, 3, equipment::WEAPON_A_STAR_3},
    {iap_id::PRODUCT_ID_MONTHLY_5, "INAPP_MONTHLY", 5, "55,000원", 500, 50000, 4, equipment::WEAPON_A_STAR_4},
    {iap_id::PRODUCT_ID_MONTHLY_6, "INAPP_MONTHLY", 6, "110,000원", 1000, 100000, 5, equipment::WEAPON_A_STAR_5},
};

constexpr int GROW_PASS_COUNT = 15;

}  // namespace

iap_data_mgr& iap_data_mgr::instance() {
  static iap_data_mgr mgr;
  return mgr;
}

bool iap_data_mgr::reset() {
  init();
  ++build_count_;
  return true;
}

std::string iap_data_mgr::str_starstone(std::int64_t in_value) {
  return lang_mgr::fill_placeholders("{0} {1}", {util_mgr::instance().str_num(in_value), text("STAR_STONE")});
}

void iap_data_mgr::init() {
  items_.init();
  const util_mgr& u = util_mgr::instance();
  for (const starstone_slot& s : STARSTONE_SLOTS) {
    init_item({s.plain_id, str_starstone(s.value), s.cost, category::NONE, product_type::CONSUMABLE, -1, s.mileage,
               {stones(s.value)}});
  }
  for (const starstone_slot& s : STARSTONE_SLOTS) {
    init_item({s.double_id, lang_mgr::fill_placeholders("{0}x2 {1}", {u.str_num(s.value), text("STAR_STONE")}),
               s.cost, category::X2, product_type::CONSUMABLE, 1, s.mileage, {stones(s.value * 2)}});
  }
  for (const package_row& p : PACKAGES) {
    iap_data::reward_list rewards{stones(p.stones)};
    if (p.id == std::string_view(iap_id::PRODUCT_ID_DAILY_2)) rewards.push_back(keys(key::SOLDIER_STAR_4, 1));
    if (p.star5_keys > 0) rewards.push_back(keys(key::SOLDIER_STAR_5, p.star5_keys));
    if (p.weapon >= 0) rewards.push_back(item(p.weapon));
    const bool is_free = p.cost == nullptr;
    init_item({p.id, text(p.name_key) + std::to_string(p.number), is_free ? text("FREE") : p.cost,
               is_free ? category::FREE : category::NONE, product_type::CONSUMABLE, 1, p.mileage, std::move(rewards)});
  }
  init_item({iap_id::PRODUCT_ID_PACKAGE_SKULL_1, text("PACKAGE_SKULL_1"), "79,000원", category::ONLY,
             product_type::NON_CONSUMABLE, 1, 700, {stones(130000), item(equipment::INDEX_ARMOR_SKULL_AX)}});
  init_item({iap_id::PRODUCT_ID_AD_FREE, text("IAP_AD_FREE"), "3,900원", category::INFINITE,
             product_type::NON_CONSUMABLE, 1, 30, {stones(5000)}});
  init_item({iap_id::PRODUCT_ID_PERIOD_DWARF, text("IAP_PERIOD_DWARF"), "11,000원", category::PERIOD,
             product_type::SUBSCRIPTION, 1, 100,
             {stones(1000), goods_of(goods::KEY_DUNGEON_DWARF, 5), goods_of(goods::KEY_DUNGEON_FLAME, 5)}});
  init_item({iap_id::PRODUCT_ID_PERIOD_FLAME, text("IAP_PERIOD_FLAME"), "22,000원", category::PERIOD,
             product_type::SUBSCRIPTION, 1, 200,
             {stones(2200), goods_of(goods::KEY_DUNGEON_DWARF, 12), goods_of(goods::KEY_DUNGEON_FLAME, 12)}});
  for (int n = 1; n <= GROW_PASS_COUNT; ++n) {
    init_item({iap_id::PRODUCT_ID_GROW_PASS(n), lang_mgr::fill_placeholder(text("GROW_PASS_NAME"), 0, u.str_num(n)),
               "11,000원", category::PASS, product_type::NON_CONSUMABLE, 1, 100,
               {stones(iap_enum::GROW_PASS_DIRECT_REWARD_VALUE)}});
  }
  add_direct_reward(iap_id::PRODUCT_ID_PERIOD_DWARF, {keys(key::SOLDIER_STAR_5, 1)});
  add_direct_reward(iap_id::PRODUCT_ID_PERIOD_FLAME, {keys(key::SOLDIER_STAR_5, 2)});
}

bool iap_data_mgr::init_item(const item_def& in_def) {
  if (in_def.product_id.empty()) return false;
  const bool is_free = in_def.category == category::FREE;
  if (is_free ? in_def.mileage > 0 : in_def.mileage < 1) return false;
  if (in_def.rewards.empty()) return false;
  auto data = std::make_shared<iap_data>(in_def.product_id, in_def.title, in_def.cost, in_def.category,
                                         in_def.product_type, in_def.buy_count, in_def.mileage);
  for (const auto& reward : in_def.rewards) {
    if (!data->add_reward(reward)) return false;
  }
  return items_.add(in_def.product_id, std::move(data));
}

bool iap_data_mgr::add_direct_reward(const std::string& in_product_id, const iap_data::reward_list& in_rewards) {
  if (in_product_id.empty() || in_rewards.empty()) return false;
  const std::shared_ptr<iap_data> data = get_item(in_product_id);
  if (!data) return false;
  for (const auto& reward : in_rewards) {
    if (!data->add_direct_reward(reward)) return false;
  }
  return true;
}

std::shared_ptr<iap_data> iap_data_mgr::get_item(const std::string& in_product_id) const {
  if (in_product_id.empty()) return nullptr;
  return items_.get_item(in_product_id);
}

bool iap_data_mgr::is_free(const std::string& in_product_id) const {
  const std::shared_ptr<iap_data> data = get_item(in_product_id);
  return data && data->category() == category::FREE;
}

std::vector<std::string> iap_data_mgr::index_list() const { return items_.index_list(); }

}  // namespace ns_shop::iap
