#include "src/features/shop/iap/iap_data_mgr.h"

#include <array>

#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/pick_key_enum.h"
#include "src/model/player/reward_enum.h"
#include "src/services/game/lang_mgr.h"

namespace ns_shop::iap {

namespace {

using cat = iap_enum::category;
using kind = iap_enum::product_type;
using rtype = ns_reward::reward_enum::type;
using goods = ns_goods::goods_enum::goods_type;
using key = ns_pick_key::pick_key_enum::index;

std::shared_ptr<ns_reward::reward_data> stones(std::int64_t in_value) {
  return std::make_shared<ns_reward::reward_data>(rtype::GOODS, static_cast<int>(goods::STAR_STONE), in_value);
}
std::shared_ptr<ns_reward::reward_data> goods_of(goods in_type, std::int64_t in_value) {
  return std::make_shared<ns_reward::reward_data>(rtype::GOODS, static_cast<int>(in_type), in_value);
}
std::shared_ptr<ns_reward::reward_data> pick_key(key in_key, std::int64_t in_value) {
  return std::make_shared<ns_reward::reward_data>(rtype::PICK_KEY, static_cast<int>(in_key), in_value);
}
std::shared_ptr<ns_reward::reward_data> equipment(int in_index) {
  return std::make_shared<ns_reward::reward_data>(rtype::EQUIPMENT, in_index, 1);
}

struct timed_row {
  const char* id;
  const char* cost;
  int mileage;
  std::int64_t stones;
  int keys;    // SOLDIER_STAR_5 keys (daily2: one SOLDIER_STAR_4 key)
  int weapon;  // -1: none
};

}  // namespace

iap_data_mgr& iap_data_mgr::instance() {
  static iap_data_mgr mgr;
  return mgr;
}

std::string iap_data_mgr::str_starstone(std::int64_t in_value) {
  return lang_mgr::fill_placeholders("{0} {1}", {util_mgr::instance().str_num(in_value),
                                                 lang_mgr::instance().get_text("STAR_STONE")});
}

std::shared_ptr<iap_data> iap_data_mgr::get_item(const std::string& in_product_id) const {
  if (in_product_id.empty()) return nullptr;
  const std::shared_ptr<iap_data>* found = items_.find(in_product_id);
  return found ? *found : nullptr;
}

bool iap_data_mgr::reset() {
  items_.init();
  ++build_count_;
  const lang_mgr& lang = lang_mgr::instance();
  auto add = [this](std::string in_id, std::string in_title, std::string in_cost, cat in_cat, kind in_kind,
                    int in_limit, int in_mileage, std::initializer_list<std::shared_ptr<ns_reward::reward_data>> in_rewards) {
    auto p = std::make_shared<iap_data>();
    p->product_id = std::move(in_id);
    p->title = std::move(in_title);
    p->cost = std::move(in_cost);
    p->category = in_cat;
    p->product_type = in_kind;
    p->buy_count = in_limit;
    p->mileage = in_mileage;
    for (const auto& r : in_rewards) p->add_reward(r);
    items_.add(p->product_id, p);
    return p;
  };
  constexpr std::array<std::int64_t, 6> kStones = {1000, 5300, 11000, 34500, 60000, 125000};
  constexpr std::array<const char*, 6> kCost = {"1,200원", "5,900원", "11,000원", "33,000원", "55,000원", "110,000원"};
  constexpr std::array<int, 6> kMileage = {10, 50, 100, 300, 500, 1000};
  const std::string stone_name = lang.get_text("STAR_STONE");
  for (int k = 0; k < 6; ++k) {
    add("star" + std::to_string(k + 1), str_starstone(kStones[k]), kCost[k], cat::NONE, kind::CONSUMABLE, -1,
        kMileage[k], {stones(kStones[k])});
  }
  for (int k = 0; k < 6; ++k) {
    add("star2x" + std::to_string(k + 1),
        lang_mgr::fill_placeholders("{0}x2 {1}", {util_mgr::instance().str_num(kStones[k]), stone_name}), kCost[k],
        cat::X2, kind::CONSUMABLE, 1, kMileage[k], {stones(kStones[k] * 2)});
  }
  const std::string free_text = lang.get_text("FREE");
  auto add_timed = [&](const char* in_label, const timed_row& in_row, int in_number) {
    const bool is_free = in_row.mileage == 0;
    auto p = add(in_row.id, lang.get_text(in_label) + std::to_string(in_number), is_free ? free_text : in_row.cost,
                 is_free ? cat::FREE : cat::NONE, kind::CONSUMABLE, 1, in_row.mileage, {stones(in_row.stones)});
    if (in_row.keys > 0) p->add_reward(pick_key(key::SOLDIER_STAR_5, in_row.keys));
    if (in_row.weapon >= 0) p->add_reward(equipment(in_row.weapon));
  };
  const std::array<timed_row, 4> daily = {{{"daily1", "", 0, 500, 0, -1},
                                           {"daily2", "1,200원", 10, 1000, 0, -1},
                                           {"daily3", "5,900원", 50, 5000, 1, -1},
                                           {"daily4", "11,000원", 100, 10000, 2, -1}}};
  for (int n = 0; n < 4; ++n) add_timed("INAPP_DAILY", daily[n], n + 1);
  if (const auto d2 = get_item("daily2")) d2->add_reward(pick_key(key::SOLDIER_STAR_4, 1));
  const std::array<timed_row, 4> weekly = {{{"weekly1", "", 0, 1000, 0, -1},
                                            {"weekly2", "5,900원", 50, 5000, 1, 17},
                                            {"weekly3", "11,000원", 100, 10000, 2, 18},
                                            {"weekly4", "33,000원", 300, 30000, 3, 19}}};
  for (int n = 0; n < 4; ++n) add_timed("INAPP_WEEKLY", weekly[n], n + 1);
  const std::array<timed_row, 6> monthly = {{{"monthly1", "", 0, 2000, 0, -1},
                                             {"monthly2", "5,900원", 50, 5000, 1, 20},
                                             {"monthly3", "11,000원", 100, 10000, 2, 21},
                                             {"monthly4", "33,000원", 300, 30000, 3, 22},
                                             {"monthly5", "55,000원", 500, 50000, 4, 23},
                                             {"monthly6", "110,000원", 1000, 100000, 5, 24}}};
  for (int n = 0; n < 6; ++n) add_timed("INAPP_MONTHLY", monthly[n], n + 1);
  add("package_skull_1", lang.get_text("PACKAGE_SKULL_1"), "79,000원", cat::ONLY, kind::NON_CONSUMABLE, 1, 700,
      {stones(130000), equipment(80)});
  add("ad_free", lang.get_text("IAP_AD_FREE"), "3,900원", cat::INFINITE, kind::NON_CONSUMABLE, 1, 30, {stones(5000)});
  add("period_dwarf", lang.get_text("IAP_PERIOD_DWARF"), "11,000원", cat::PERIOD, kind::SUBSCRIPTION, 1, 100,
      {stones(1000), goods_of(goods::KEY_DUNGEON_DWARF, 5), goods_of(goods::KEY_DUNGEON_FLAME, 5)})
      ->add_direct_reward(pick_key(key::SOLDIER_STAR_5, 1));
  add("period_flame", lang.get_text("IAP_PERIOD_FLAME"), "22,000원", cat::PERIOD, kind::SUBSCRIPTION, 1, 200,
      {stones(2200), goods_of(goods::KEY_DUNGEON_DWARF, 12), goods_of(goods::KEY_DUNGEON_FLAME, 12)})
      ->add_direct_reward(pick_key(key::SOLDIER_STAR_5, 2));
  for (int n = 1; n <= 15; ++n) {
    add("grow_pass" + std::to_string(n),
        lang_mgr::fill_placeholder(lang.get_text("GROW_PASS_NAME"), 0, util_mgr::instance().str_num(n)), "11,000원",
        cat::PASS, kind::NON_CONSUMABLE, 1, 100, {stones(10000)});
  }
  return true;
}

}  // namespace ns_shop::iap
