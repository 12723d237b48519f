#include "src/features/shop/shop_mgr.h"

#include <array>
#include <memory>

#include "src/features/quest/quest_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/util_lang.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_shop {

namespace {

struct shortage_row {
  ns_goods::goods_enum::goods_type type;
  const char* name_key;
  int particle;  // 1: the form after a vowel, 0: after a consonant
  bool is_big;
  shop_mgr::manage_type tab;  // NONE: the confirm only closes the popup
};

using g = ns_goods::goods_enum::goods_type;
using tab = shop_mgr::manage_type;

constexpr std::array<shortage_row, 15> kShortage = {{
    {g::GOLD, "GOLD", 1, true, tab::NONE},
    {g::STAR_STONE, "STAR_STONE", 0, false, tab::STARSTONE},
    {g::EQUIPMENT_STONE, "EQUIPMENT_STONE", 0, true, tab::NONE},
    {g::HERO_STONE, "HERO_STONE", 0, true, tab::NONE},
    {g::SKILL_STONE, "SKILL_STONE", 0, true, tab::NONE},
    {g::BERSERKER_STONE, "BERSERKER_STONE", 0, true, tab::NONE},
    {g::STAT_POINT, "STAT_POINT", 1, false, tab::NONE},
    {g::KEY_DUNGEON_DWARF, "KEY_DUNGEON_DWARF", 1, false, tab::ITEM},
    {g::KEY_DUNGEON_FLAME, "KEY_DUNGEON_FLAME", 1, false, tab::ITEM},
    {g::KEY_DUNGEON_GATE, "KEY_DUNGEON_GATE", 1, false, tab::ITEM},
    {g::KEY_PVP_BASIC, "KEY_PVP_BASIC", 1, false, tab::ITEM},
    {g::MILEAGE, "MILEAGE", 1, false, tab::MILEAGE},
    {g::KEY_DUNGEON_VORUN, "KEY_DUNGEON_VORUN", 1, false, tab::ITEM},
    {g::KEY_RAID, "KEY_RAID", 1, false, tab::ITEM},
    {g::SANTA_SLIME2, "SANTA_SLIME", 0, false, tab::NONE},
}};

const shortage_row* shortage_of(g in_type) {
  for (const shortage_row& r : kShortage) {
    if (r.type == in_type) return &r;
  }
  return nullptr;
}

}  // namespace

shop_mgr& shop_mgr::instance() {
  static shop_mgr mgr;
  return mgr;
}

bool shop_mgr::add_event() {
  if (!CallbackBase::add_event()) return false;
  ns_goods::goods_mgr::instance().event_goods_shortage.add(this, &shop_mgr::onGoodsShortage);
  return true;
}

bool shop_mgr::remove_event() {
  if (!CallbackBase::remove_event()) return false;
  ns_goods::goods_mgr::instance().event_goods_shortage.remove(this, &shop_mgr::onGoodsShortage);
  return true;
}

bool shop_mgr::show_manage(ns_popup::popup_enum::layer in_layer, manage_type in_tab, int in_sub_tab) {
  return ns_popup::popup_mgr::instance().show_using_params2(ns_popup::popup_enum::index::SHOP_MANAGE, in_layer, in_tab,
                                                            in_sub_tab);
}

bool shop_mgr::show_goods_shortage_popup(goods_type in_type, std::int64_t in_value, const number* in_value_infinity) {
  const shortage_row* row = shortage_of(in_type);
  if (!row || (row->is_big && !in_value_infinity)) return false;
  const util_mgr& util = util_mgr::instance();
  std::string held;
  std::string needed;
  auto& wallet = ns_user::user_info_mgr::instance();
  if (row->is_big) {
    const auto& big = lib_infinity_number::util_infinity_number::instance();
    held = big.str_num(wallet.get_goods_infinity(in_type));
    needed = big.str_num(in_value_infinity);
  } else {
    held = util.str_num(wallet.get_goods(in_type));
    needed = util.str_num(in_value);
  }
  std::string body = lang_mgr::instance().get_text("NOT_ENOUGH_GOODS");
  body = lang_mgr::fill_placeholder(std::move(body), 0, lang_mgr::instance().get_text(row->name_key));
  body = lang_mgr::fill_placeholder(std::move(body), 1, util_lang::instance().str_name_sub_type2(row->particle));
  body = lang_mgr::fill_placeholder(std::move(body), 2, util.str_color(held, "#FF0000"));
  body = lang_mgr::fill_placeholder(std::move(body), 3, needed);
  logic::enums::callback_with_obj on_confirm;
  if (row->tab != manage_type::NONE) {
    on_confirm = [shop_tab = row->tab](const obj_list&) {
      shop_mgr::instance().show_manage(ns_popup::popup_enum::layer::POPUP, shop_tab, -1);
    };
  }
  return ns_popup::popup_mgr::instance().show_common_popup("", body, on_confirm, nullptr, nullptr, nullptr, true,
                                                           false);
}

bool shop_mgr::claim_product(const std::string& in_product_id) {
  const std::shared_ptr<iap::iap_data> product = iap::iap_data_mgr::instance().get_item(in_product_id);
  if (!product) return false;
  if (product->category == iap::iap_enum::category::PERIOD &&
      !ns_quest::quest_mgr::instance().check_complete_to_contents_open(true)) {
    return false;
  }
  // The free claim and the product grant come with buying; nothing is granted here yet.
  return false;
}

}  // namespace ns_shop
