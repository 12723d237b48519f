/*
 * Answers questions about shop rows, spreads the shop's refresh event and turns a shortage of
 * goods into a popup. A shortage arrives through onGoodsShortage, is looked up in a fixed table of
 * currencies, and becomes a text whose confirm button may open a shop tab. Row titles and armour
 * queries are worked out from the rewards that util_buy reports for the row. The shortage
 * subscription lasts from add_event to remove_event.
 */
#include "src/features/shop/shop_mgr.h"

#include <array>
#include <memory>

#include "src/features/equipment/equipment_mgr.h"
#include "src/features/shop/local_data.h"
#include "src/features/shop/shop_connect_mgr.h"
#include "src/features/shop/shop_popup_params.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/game/util_lang.h"

namespace ns_shop {

namespace {

struct shortage_row {
  ns_goods::goods_enum::goods_type type;
  // Language key of the currency's name; it may differ from the enum name, as SANTA_SLIME2 uses
  // "SANTA_SLIME".
  const char* name_key;
  int particle;  // 1: the form after a vowel, 0: after a consonant
  // True when amounts are infinity_number values, so the caller must pass in_value_infinity; false
  // when the std::int64_t amount counts.
  bool is_big;
  shop_mgr::manage_type tab;  // NONE: the confirm only closes the popup
};

using g = ns_goods::goods_enum::goods_type;
using tab = shop_mgr::manage_type;

// The size must equal the number of rows: one row too many does not compile, while a missing one
// would leave a zeroed entry with a null name_key. A currency absent from this table gets no
// shortage popup.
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

bool shop_mgr::dispatch_refresh(bool in_is_direct) const {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the delayed request falls back to raising at once, so the refresh is not lost.
  if (in_is_direct || !timer) return event_refresh.raise();
  // The result here tells whether the timer started, not what the listeners answered. The event is
  // raised when the timer fires, so it reaches those subscribed at that moment.
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_SHOP, 1, [this](const obj_list&) { event_refresh.raise(); }, nullptr,
      true);
}

std::shared_ptr<shop_data> shop_mgr::get_data(shop_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::string shop_mgr::str_name(shop_enum::index in_index) const {
  const std::shared_ptr<shop_data> row = get_data(in_index);
  if (!row) return std::string();
  // Named by what the row sells: its star stones, its armour, the gold blessing. The knight
  // armour and the key rows build their own texts.
  const reward_list rewards = get_reward(row.get());
  // The empty test also protects the rewards.front() call further down.
  if (rewards.empty() || in_index == shop_enum::index::ARMOR_HIGH_CLASS_KNIGHT) return std::string();
  using type = ns_reward::reward_enum::type;
  // The whole list is searched for equipment before the first reward is looked at, so an armour
  // names the row even when it is not the first reward.
  for (const auto& reward : rewards) {
    if (reward->type() == type::EQUIPMENT) return ns_equipment::equipment_mgr::instance().str_name(reward->index());
  }
  const ns_reward::reward_data& first = *rewards.front();
  if (first.type() == type::BUFF_BLESS) return lang_mgr::instance().get_text("BUFF_BLESS_GOLDY");
  // The index of a GOODS reward is a goods_type, hence the cast. The amount shown comes from the
  // row's value, not from the reward.
  if (first.type() == type::GOODS && first.index() == static_cast<int>(goods_type::STAR_STONE)) {
    return ns_goods::goods_mgr::instance().str_cost(goods_type::STAR_STONE, row->value, nullptr, true);
  }
  return std::string();
}

bool shop_mgr::show_buy_fail_stage_notice(int in_stage) const {
  if (in_stage < 1) return false;
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(lang_mgr::fill_placeholder(
      lang_mgr::instance().get_text("BUY_FAIL_STAGE"), 0, util_mgr::instance().str_num(std::int64_t{in_stage})));
}

// Equipment index 0 is a valid result, so -1 marks "none" and is_include_equipment tests for >= 0.
int shop_mgr::get_equipment_index(const shop_data* in_data) const {
  for (const auto& reward : get_reward(in_data)) {
    if (reward && reward->type() == ns_reward::reward_enum::type::EQUIPMENT) return reward->index();
  }
  return -1;
}

bool shop_mgr::add_event() {
  // The handler is attached only when the base class accepts the call; remove_event has the same
  // gate, which keeps the two paired.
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
  return ns_popup::popup_mgr::instance().show_internal(
      ns_popup::popup_enum::index::SHOP_MANAGE, ns_popup::popup::with(manage::manage_params{in_tab, in_sub_tab}), in_layer);
}

bool shop_mgr::show_goods_shortage_popup(goods_type in_type, std::int64_t in_value, const number* in_value_infinity) {
  const shortage_row* row = shortage_of(in_type);
  // A big currency without in_value_infinity stops here, since in_value is not used for it: GOLD
  // with in_value 500 and a null big value returns false.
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
  // Each call fills one numbered placeholder. For KEY_RAID with 0 held and 1 needed, {0} takes the
  // key's name, {1} the particle form 1, {2} a red 0 and {3} a plain 1.
  std::string body = lang_mgr::instance().get_text("NOT_ENOUGH_GOODS");
  body = lang_mgr::fill_placeholder(std::move(body), 0, lang_mgr::instance().get_text(row->name_key));
  body = lang_mgr::fill_placeholder(std::move(body), 1, util_lang::instance().str_name_sub_type2(row->particle));
  body = lang_mgr::fill_placeholder(std::move(body), 2, util.str_color(held, "#FF0000"));
  body = lang_mgr::fill_placeholder(std::move(body), 3, needed);
  logic::enums::callback_with_obj on_confirm;
  if (row->tab != manage_type::NONE) {
    // The tab is captured by value, and the manager is fetched again when the player confirms, so
    // the callback depends on no local of this call.
    on_confirm = [shop_tab = row->tab](const obj_list&) {
      shop_mgr::instance().show_manage(ns_popup::popup_enum::layer::POPUP, shop_tab, -1);
    };
  }
  return ns_popup::popup_mgr::instance().show_common_popup("", body, on_confirm, nullptr, nullptr, nullptr, true,
                                                           false);
}

}  // namespace ns_shop
