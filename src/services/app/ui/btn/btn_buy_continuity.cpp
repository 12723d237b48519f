/*
 * Sets the icon and cost label of the hold-repeat button. This class does not derive from
 * btn_buy_abstract, so it keeps its own widgets and borrows only that class's static cost_text()
 * functions, which keeps both kinds of button worded alike. Each set_info() checks its input, sets
 * icon and label, then requests a single layout refresh.
 */
#include "src/services/app/ui/btn/btn_buy_continuity.h"

#include "src/services/app/ui/btn/btn_buy_abstract.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"

bool btn_buy_continuity::set_info(goods_type in_goods_type, std::int64_t in_value, bool in_is_show_current_value) {
  if (in_value < 0) return false;
  set_cost_img(in_goods_type);
  set_cost_text(in_goods_type, in_value, in_is_show_current_value);
  layout_refresh::dispatch_refresh();
  return true;
}

bool btn_buy_continuity::set_info(goods_type in_goods_type, const number* in_value, bool in_is_show_current_value) {
  // No is_empty() test here, so an amount of zero reaches the label.
  if (!in_value) return false;
  set_cost_img(in_goods_type);
  set_cost_text(in_goods_type, in_value, in_is_show_current_value);
  layout_refresh::dispatch_refresh();
  return true;
}

bool btn_buy_continuity::set_cost_img(goods_type in_goods_type) {
  auto pic = ns_goods::goods_mgr::instance().get_goods_pic(in_goods_type);
  if (!img_cost_ || !pic) return false;
  img_cost_->set_sprite(pic);
  return true;
}

bool btn_buy_continuity::set_cost_text(const std::string& in_str) {
  if (!txt_cost_) return false;
  util_mgr::instance().set_text(txt_cost_.get(), in_str, "");
  layout_refresh::dispatch_refresh();
  return true;
}

bool btn_buy_continuity::set_cost_text(goods_type in_goods_type, std::int64_t in_value, bool in_is_show_current_value) {
  if (!txt_cost_) return false;
  auto str = btn_buy_abstract::cost_text(in_goods_type, in_value, in_is_show_current_value);
  // The && also guards the dereference: a negative cost yields no string, and the label keeps its
  // previous text.
  return str && util_mgr::instance().set_text(txt_cost_.get(), *str, "");
}

bool btn_buy_continuity::set_cost_text(goods_type in_goods_type, const number* in_value,
                                       bool in_is_show_current_value) {
  if (!txt_cost_) return false;
  auto str = btn_buy_abstract::cost_text(in_goods_type, in_value, in_is_show_current_value);
  return str && util_mgr::instance().set_text(txt_cost_.get(), *str, "");
}
