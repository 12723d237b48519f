/*
 * Builds reward texts in layers, each overload leaning on a simpler one. The record overload
 * filters out empty rewards and passes its fields to the amount overload, which adds the amount to
 * the name. That name comes from the type's taker, or from the general type name when the type has
 * no taker.
 */
#include "src/model/player/reward/util_str.h"

#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/reward_taker.h"
#include "src/model/player/util_take.h"
#include "src/services/game/lang_mgr.h"

namespace ns_reward {

namespace {

// Fills slots 0 and 1 and leaves a {2} in the format for the caller.
std::string fill(std::string in_format, const std::string& in_0, const std::string& in_1) {
  return lang_mgr::fill_placeholder(lang_mgr::fill_placeholder(std::move(in_format), 0, in_0), 1, in_1);
}

}  // namespace

// Types without a case, BUFF_BLESS among them, give an empty text and no language lookup.
std::string util_str::str_reward(reward_enum::type in_type) const {
  const char* key = nullptr;
  switch (in_type) {
    case reward_enum::type::GOODS:
      key = "GOODS";
      break;
    case reward_enum::type::EQUIPMENT:
      key = "EQUIPMENT";
      break;
    case reward_enum::type::SOLDIER:
      key = "SOLDIER";
      break;
    case reward_enum::type::COLLECTION:
      key = "COLLECTION";
      break;
    case reward_enum::type::TROPHY:
      key = "TROPHY";
      break;
    case reward_enum::type::PICK_KEY:
      key = "PICK_FREE";
      break;
    case reward_enum::type::EXP:
      key = "EXP";
      break;
    case reward_enum::type::BADGE:
      key = "BADGE";
      break;
    default:
      return std::string();
  }
  return lang_mgr::instance().get_text(key);
}

std::string util_str::str_reward(reward_enum::type in_type, int in_index) const {
  const reward_taker* owner = takers_.get_taker(in_type);
  return owner ? owner->str_name(in_index) : str_reward(in_type);
}

std::string util_str::str_reward(reward_enum::type in_type, int in_index, std::int64_t in_value,
                                 const number* in_value_infinity, bool in_use_value) const {
  if (!in_use_value) return str_reward(in_type, in_index);
  // Goods leave early because goods_mgr formats name and amount together, choosing between the two
  // amounts itself.
  if (in_type == reward_enum::type::GOODS) {
    return ns_goods::goods_mgr::instance().str_cost(static_cast<ns_goods::goods_enum::goods_type>(in_index), in_value,
                                                    in_value_infinity, true);
  }
  const std::string name = str_reward(in_type, in_index);
  // A big amount stands for the whole amount when there is no 64-bit one.
  const std::string amount =
      in_value < 1 && in_value_infinity ? in_value_infinity->ToString() : util_mgr::instance().str_num(in_value);
  // With an amount shown as 3, EXP reads "name +3", BUFF_BLESS "name +3" followed directly by the
  // HOUR text, and the other types "name x3".
  switch (in_type) {
    case reward_enum::type::EXP:
      return fill("{0} +{1}", name, amount);
    case reward_enum::type::BUFF_BLESS:
      return lang_mgr::fill_placeholder(fill("{0} +{1}{2}", name, amount), 2, lang_mgr::instance().get_text("HOUR"));
    default:
      return fill("{0} x{1}", name, amount);
  }
}

std::string util_str::str_reward(const reward_data* in_data, bool in_use_value) const {
  if (!in_data || in_data->type() == reward_enum::type::NONE) return std::string();
  const number* big = in_data->value_infinity();
  // A big number, when present, decides alone: value 0 with a non-empty big number is still shown,
  // and value 5 with an empty one is not. Without a big number, 0 and negative values give an
  // empty text.
  if (big ? big->is_empty() : in_data->value() <= 0) return std::string();
  return str_reward(in_data->type(), in_data->index(), in_data->value(), big, in_use_value);
}

}  // namespace ns_reward
