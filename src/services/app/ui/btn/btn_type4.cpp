/*
 * Writes one cost label in two forms: set_info puts a plain cost beside a goods icon, set_count an
 * owned-over-needed pair, so whichever ran last is what the label shows.
 */
#include "src/services/app/ui/btn/btn_type4.h"

#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"

bool btn_type4::set_info(ns_goods::goods_enum::goods_type in_goods_type, int in_value) {
  if (in_value < 0) return false;
  if (auto pic = ns_goods::goods_mgr::instance().get_goods_pic(in_goods_type); img_goods_ && pic)
    img_goods_->set_sprite(pic);
  const auto& u = util_mgr::instance();
  u.set_text(txt_cost_.get(), u.str_num(in_value), "");
  layout_refresh::dispatch_refresh();
  return true;
}

bool btn_type4::set_count(int in_have_count, int in_need_count) {
  if (!txt_cost_) return false;
  const auto& u = util_mgr::instance();
  std::string have = u.str_num(in_have_count < 0 ? 0 : in_have_count);
  // Coloured before joining, so 3 of 5 gives a red 3 and a plain "/5".
  if (in_have_count < in_need_count) have = u.str_color(have, "#FF0000");
  return u.set_text(txt_cost_.get(), have + "/" + u.str_num(in_need_count), "");
}
