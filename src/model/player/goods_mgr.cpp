/*
 * Routes each goods request by reward type: PICK_KEY goes to the installed store through plain
 * integer indices, GOODS to the wallet in user_info_mgr. For GOODS the setters and adders also
 * choose between the 64-bit and the big-number overload by goods type, while spending and checking
 * choose by what the cost carries. No amounts are kept here, so the rules for changing a balance
 * belong to the wallet and the store. A shortage ends in an event for GOODS and in a common popup
 * for pick keys.
 */
#include "src/model/player/goods_mgr.h"

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/name_sub_type.h"
#include "src/services/game/util_lang.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_goods {

namespace {

using reward_type = ns_reward::reward_enum::type;

// The changing methods test this before casting an index to the goods enum. Both ends count: 0 and
// 20 pass, -1 and 21 fail.
bool is_goods_index(int i) { return i >= 0 && i <= goods_mgr::GOODS_INDEX_MAX; }
bool is_pick_key_index(int i) { return i >= 0 && i <= goods_mgr::PICK_KEY_INDEX_MAX; }

}  // namespace

// The store is borrowed from its own singleton and is not deleted here. init() makes the text
// utility that the inline str_goods and str_cost read.
goods_mgr::goods_mgr() : pick_key_store_(&ns_pick_key::pick_key_info_mgr::instance()) {
  init();
}

goods_mgr& goods_mgr::instance() {
  static goods_mgr mgr;
  return mgr;
}

bool goods_mgr::reset_goods() {
  ns_user::user_info_mgr::instance().reset();
  // Goes through the pointer, so a store put in by set_pick_key_store is the one reset. Without a
  // store the result is still true.
  if (pick_key_store_) pick_key_store_->reset_store();
  return true;
}

bool goods_mgr::set_goods(reward_type in_type, int in_index, std::int64_t in_value, const std::string& in_reason) {
  if (in_type == reward_type::NONE || in_index < 0 || in_value < 0) return false;
  if (in_type == reward_type::PICK_KEY) {
    // The order matters: the index range and the pointer are tested before the store is called.
    // The reason is not passed on, since the store's interface has no place for it.
    return is_pick_key_index(in_index) && pick_key_store_ && pick_key_store_->set_item_int(in_index, in_value);
  }
  if (in_type != reward_type::GOODS || !is_goods_index(in_index)) return false;
  const auto goods = static_cast<goods_enum::goods_type>(in_index);
  // Types 0 and 3 to 6 are held as big numbers, so index 4 is converted here, while index 7 goes
  // to the plain counter below.
  if (is_infinity_goods(goods)) {
    const number exact(in_value);  // every digit kept
    return ns_user::user_info_mgr::instance().set_goods(goods, &exact, in_reason);
  }
  return ns_user::user_info_mgr::instance().set_goods(goods, in_value, in_reason);
}

bool goods_mgr::set_goods(reward_type in_type, int in_index, const number* in_value, const std::string& in_reason) {
  if (in_type != reward_type::GOODS || !is_goods_index(in_index) || !in_value) return false;
  const auto goods = static_cast<goods_enum::goods_type>(in_index);
  // A big amount for a plain counter is refused, not narrowed to 64 bits.
  if (!is_infinity_goods(goods)) return false;
  return ns_user::user_info_mgr::instance().set_goods(goods, in_value, in_reason);
}

bool goods_mgr::add_goods(reward_type in_type, int in_index, std::int64_t in_value, bool in_need_after_process,
                          const std::string& in_reason) {
  if (in_type == reward_type::NONE || in_index < 0 || in_value < 0) return false;
  if (in_type == reward_type::PICK_KEY) {
    // The after-process flag arrives as the store's in_need_save, and the last argument leaves
    // in_is_force off.
    return is_pick_key_index(in_index) && pick_key_store_ &&
           pick_key_store_->add_item_int(in_index, in_value, in_need_after_process, false);
  }
  if (in_type != reward_type::GOODS || !is_goods_index(in_index)) return false;
  const auto goods = static_cast<goods_enum::goods_type>(in_index);
  if (is_infinity_goods(goods)) {
    // Zero passes the first test of this method, which stops only negatives, so big-number goods
    // need their own refusal here.
    if (in_value <= 0) return false;
    const number exact(in_value);
    return ns_user::user_info_mgr::instance().add_goods(goods, &exact, in_need_after_process, in_reason);
  }
  return ns_user::user_info_mgr::instance().add_goods(goods, in_value, in_need_after_process, in_reason);
}

bool goods_mgr::add_goods(reward_type in_type, int in_index, const number* in_value, bool in_need_after_process,
                          const std::string& in_reason) {
  if (in_type != reward_type::GOODS || !is_goods_index(in_index) || !in_value) return false;
  const auto goods = static_cast<goods_enum::goods_type>(in_index);
  if (!is_infinity_goods(goods)) return false;
  return ns_user::user_info_mgr::instance().add_goods(goods, in_value, in_need_after_process, in_reason);
}

bool goods_mgr::sub_goods(const ns_reward::reward_data* in_cost, bool in_need_after_process, bool in_use_shortage_popup,
                          const std::string& in_reason) {
  if (!in_cost || !in_cost->is_valid()) return false;
  const int index = in_cost->index();
  if (in_cost->type() == reward_type::PICK_KEY) {
    if (!is_pick_key_index(index)) return false;
    // The store's call has no popup option, so a refusal, or having no store, falls through to the
    // popup below. The wallet calls further down are handed the popup flag instead.
    if (pick_key_store_ && pick_key_store_->sub_item_int(index, in_cost->value(), in_need_after_process,
                                                         goods_enum::sub_type::FAIL_BELOW_0)) {
      return true;
    }
    if (in_use_shortage_popup)
      show_shortage_popup(reward_type::PICK_KEY, index, in_cost->value(), in_cost->value_infinity());
    return false;
  }
  if (in_cost->type() != reward_type::GOODS || !is_goods_index(index)) return false;
  const auto goods = static_cast<goods_enum::goods_type>(index);
  auto& wallet = ns_user::user_info_mgr::instance();
  // The amount carried by the cost picks the overload: a big value if it has one, otherwise the
  // 64-bit value.
  if (in_cost->has_value_infinity()) {
    return wallet.sub_goods(goods, in_cost->value_infinity(), in_need_after_process, in_use_shortage_popup, in_reason);
  }
  return wallet.sub_goods(goods, in_cost->value(), in_need_after_process, in_use_shortage_popup, in_reason);
}

bool goods_mgr::has_goods(const ns_reward::reward_data* in_cost, bool in_use_shortage_popup) {
  if (!in_cost || !in_cost->is_valid()) return false;
  const int index = in_cost->index();
  bool ok = false;
  if (in_cost->type() == reward_type::PICK_KEY) {
    if (!is_pick_key_index(index)) return false;
    ok = pick_key_store_ && pick_key_store_->has_value_int(index, in_cost->value());
  } else if (in_cost->type() == reward_type::GOODS) {
    if (!is_goods_index(index)) return false;
    const auto goods = static_cast<goods_enum::goods_type>(index);
    auto& wallet = ns_user::user_info_mgr::instance();
    ok = in_cost->has_value_infinity() ? wallet.has_goods(goods, in_cost->value_infinity())
                                       : wallet.has_goods(goods, in_cost->value());
  } else {
    return false;
  }
  // Reached only by a valid cost of a known type with its index in range; the earlier refusals
  // return without a popup. Pass false to ask about a balance without showing anything.
  if (!ok && in_use_shortage_popup) {
    show_shortage_popup(in_cost->type(), index, in_cost->value(), in_cost->value_infinity());
  }
  return ok;
}

bool goods_mgr::show_shortage_popup(reward_type in_type, int in_index, std::int64_t in_value,
                                    const number* in_value_infinity) {
  if (in_type == reward_type::NONE) return false;
  if (in_type == reward_type::GOODS) {
    return event_goods_shortage.raise(static_cast<goods_enum::goods_type>(in_index), in_value, in_value_infinity);
  }
  // This text shows the 64-bit amount only; the big one is used by the GOODS event alone.
  return ns_popup::popup_mgr::instance().show_common_popup("", str_shortage(in_type, in_index, in_value));
}

std::string goods_mgr::str_shortage(reward_type in_type, int in_index, std::int64_t in_value) const {
  const std::string owned =
      util_mgr::instance().str_color(util_mgr::instance().str_num(get_value(in_type, in_index)), "#FF0000");
  // The name's particle follows the name itself: these kinds have no row that gives its type.
  const std::string name = ns_reward::reward_mgr::instance().str_reward(in_type, in_index);
  // Slots 0 to 3 take the name, its particle, the owned amount in red and the needed amount.
  // Holding 2 keys when 5 are needed puts 2 in slot 2 and 5 in slot 3.
  std::string text = lang_mgr::instance().get_text("NOT_ENOUGH_GOODS");
  text = lang_mgr::fill_placeholder(text, 0, name);
  text = lang_mgr::fill_placeholder(text, 1, util_lang::instance().str_name_sub_type2(name_sub_type_of(name)));
  text = lang_mgr::fill_placeholder(text, 2, owned);
  return lang_mgr::fill_placeholder(text, 3, util_mgr::instance().str_num(in_value));
}

bool goods_mgr::show_help(goods_enum::goods_type in_type) const {
  if (in_type == goods_enum::goods_type::NONE) return false;
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::GOODS_HELP, in_type);
}

std::int64_t goods_mgr::get_value(reward_type in_type, int in_index) const {
  // -1 keeps "does not apply" apart from an empty balance of 0, and str_goods relies on that
  // difference. A pick key with no store installed reads 0, not -1.
  if (in_type == reward_type::NONE || in_index < 0) return -1;
  if (in_type == reward_type::PICK_KEY) return pick_key_store_ ? pick_key_store_->get_value_int(in_index) : 0;
  if (in_type == reward_type::GOODS) {
    return ns_user::user_info_mgr::instance().get_goods(static_cast<goods_enum::goods_type>(in_index));
  }
  return -1;
}

goods_mgr::number* goods_mgr::get_value_infinity(reward_type in_type, int in_index) const {
  if (in_type != reward_type::GOODS || in_index < 0) return nullptr;
  return ns_user::user_info_mgr::instance().get_goods_infinity(static_cast<goods_enum::goods_type>(in_index));
}

engine::sprites::sprite_ptr goods_mgr::get_goods_pic(goods_enum::goods_type in_type) const {
  const std::string name = util_str::pic_name(in_type);
  // An empty name means the goods have no picture, so the atlas is not asked.
  if (name.empty()) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, name);
}

std::string goods_mgr::str_goods(reward_type in_type, int in_index, std::int64_t in_need_value) const {
  const std::int64_t owned = get_value(in_type, in_index);
  // A negative amount means the type or index does not apply, so the text is empty.
  if (owned < 0) return {};
  std::string owned_text = util_mgr::instance().str_num(owned);
  // The raw amounts are compared, not their formatted texts. Owning 3 of 5 turns the 3 red; owning
  // 5 of 5 stays plain.
  if (owned < in_need_value) owned_text = util_mgr::instance().str_color(owned_text, "#FF0000");
  // The pattern gives the reward text followed by owned and needed, ending in (3/5) for that first
  // case.
  std::string text =
      lang_mgr::fill_placeholder("{0}({1}/{2})", 0, util_str::str_reward(in_type, in_index, in_need_value));
  text = lang_mgr::fill_placeholder(text, 1, owned_text);
  return lang_mgr::fill_placeholder(text, 2, util_mgr::instance().str_num(in_need_value));
}

}  // namespace ns_goods
