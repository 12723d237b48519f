/*
 * Fills a cost button's icon and cost label from a goods type with an amount, or from a reward
 * record. The set_info() overloads refuse bad input before touching a widget, then set the icon,
 * then the label, and request one layout refresh at the end. The static cost_text() overloads
 * build the string without using any widget, which lets other buttons share them. Missing widgets
 * are tolerated throughout.
 */
#include "src/services/app/ui/btn/btn_buy_abstract.h"

#include "engine/core/game_object.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace {
constexpr const char* SHORT_COLOR = "#FF0000";
}

bool btn_buy_abstract::show() { return util_mgr::instance().set_visible_obj(&game_obj(), true); }

bool btn_buy_abstract::hide() { return util_mgr::instance().set_visible_obj(&game_obj(), false); }

bool btn_buy_abstract::set_info(goods_type in_goods_type, std::int64_t in_value, bool in_is_show_current_value) {
  if (in_value < 0) return false;
  set_cost_img(in_goods_type);
  set_cost_text(in_goods_type, in_value, in_is_show_current_value);
  layout_refresh::dispatch_refresh();
  // True means the cost was accepted, not that it was drawn: the results of the icon and label
  // calls are ignored, so a button without those widgets also returns true.
  return true;
}

bool btn_buy_abstract::set_info(goods_type in_goods_type, const number* in_value, bool in_is_show_current_value) {
  if (!in_value || in_value->is_empty()) return false;
  set_cost_img(in_goods_type);
  set_cost_text(in_goods_type, in_value, in_is_show_current_value);
  layout_refresh::dispatch_refresh();
  return true;
}

bool btn_buy_abstract::set_info(const ns_reward::reward_data* in_cost_data) {
  if (!in_cost_data) return false;
  set_cost_img(ns_reward::reward_mgr::instance().get_pic(in_cost_data));
  if (txt_cost_) {
    const auto& u = util_mgr::instance();
    const std::int64_t cost = in_cost_data->value();
    u.set_text(txt_cost_.get(), u.str_num(cost), "");
    // The comparison is strict, so owning exactly the cost, say 100 of 100, stays white.
    const bool short_of = ns_goods::goods_mgr::instance().get_value(in_cost_data->type(), in_cost_data->index()) < cost;
    // White is set explicitly because the same label may still be red from an earlier cost.
    txt_cost_->set_color(short_of ? engine::color(1.0f, 0.0f, 0.0f, 1.0f) : engine::color(1.0f, 1.0f, 1.0f, 1.0f));
  }
  layout_refresh::dispatch_refresh();
  return true;
}

bool btn_buy_abstract::set_cost_img(goods_type in_goods_type) {
  return set_cost_img(ns_goods::goods_mgr::instance().get_goods_pic(in_goods_type));
}

bool btn_buy_abstract::set_cost_img(const sprite_ptr& in_sprite) {
  // A missing picture leaves the previous icon in place instead of blanking it.
  if (!img_cost_ || !in_sprite) return false;
  img_cost_->set_sprite(in_sprite);
  return true;
}

bool btn_buy_abstract::set_cost_text(const std::string& in_str) {
  if (!txt_cost_) return false;
  util_mgr::instance().set_text(txt_cost_.get(), in_str, "");
  layout_refresh::dispatch_refresh();
  return true;
}

std::optional<std::string> btn_buy_abstract::cost_text(goods_type in_goods_type, std::int64_t in_value,
                                                       bool in_is_show_current_value) {
  if (in_value < 0) return std::nullopt;
  const auto& u = util_mgr::instance();
  if (!in_is_show_current_value) return u.str_num(in_value);
  const std::int64_t owned = ns_user::user_info_mgr::instance().get_goods(in_goods_type);
  std::string have = u.str_num(owned);
  // Only the owned part is wrapped in colour, so the slash and the cost keep the label's own
  // colour. Owned 50 against a cost of 200 gives a red 50 followed by "/200"; owned 200 gets no
  // colour.
  if (owned < in_value) have = u.str_color(have, SHORT_COLOR);
  return have + "/" + std::to_string(in_value);
}

std::optional<std::string> btn_buy_abstract::cost_text(goods_type in_goods_type, const number* in_value,
                                                       bool in_is_show_current_value) {
  // Only null is refused here. The zero check sits in set_info(), so a caller that goes straight
  // to this function can show a zero cost.
  if (!in_value) return std::nullopt;
  if (!in_is_show_current_value) return in_value->ToString();
  const number* held = ns_user::user_info_mgr::instance().get_goods_infinity(in_goods_type);
  // Goods without a big-number record come back as null and are treated as a default-constructed
  // number, so there is always something to print and compare.
  number owned = held ? number(held) : number();
  number cost(in_value);
  std::string have = owned.ToString();
  if (lib_infinity_number::util_infinity_number::instance().compare(&owned, &cost) ==
      lib_infinity_number::infinity_number_enum::SMALL) {
    have = util_mgr::instance().str_color(have, SHORT_COLOR);
  }
  return have + "/" + cost.ToString();
}

// Unlike the plain string overload, this requests no layout refresh, because set_info() does so
// once after both icon and label are set. A direct caller has to request it.
bool btn_buy_abstract::set_cost_text(goods_type in_goods_type, std::int64_t in_value, bool in_is_show_current_value) {
  if (!txt_cost_) return false;
  auto str = cost_text(in_goods_type, in_value, in_is_show_current_value);
  if (!str) return false;
  return util_mgr::instance().set_text(txt_cost_.get(), *str, "");
}

bool btn_buy_abstract::set_cost_text(goods_type in_goods_type, const number* in_value, bool in_is_show_current_value) {
  if (!txt_cost_) return false;
  auto str = cost_text(in_goods_type, in_value, in_is_show_current_value);
  if (!str) return false;
  return util_mgr::instance().set_text(txt_cost_.get(), *str, "");
}

void btn_buy_abstract::set_interactable(bool in_value) {
  is_interactable_ = in_value;
  util_mgr::instance().set_alpha_ui(&game_obj(), in_value ? 1.0f : 0.4f, true);
}

void btn_buy_abstract::set_sprite(const sprite_ptr& in_sprite) {
  // A null sprite is passed on to the image here, unlike in set_cost_img().
  if (img_btn_) img_btn_->set_sprite(in_sprite);
}
