/*
 * Shows the icon and name of one goods type. A type set before init is held in a single field,
 * where a later one replaces it, and awake draws it through set_info_reserved after clearing the
 * widgets.
 */
#include "src/services/app/ui/pic/pic_goods.h"

#include "src/services/app/ui/pic/pic_draw.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"

namespace ns_pic {

void pic_goods::awake() {
  init();
  reset();
  set_info_reserved();
}

bool pic_goods::init() {
  if (did_init_) return false;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  return true;
}

bool pic_goods::set_info(goods_type in_goods_type) {
  // NONE is turned away before anything is kept, which is why the reserved field can use NONE to
  // mean that no call is waiting.
  if (in_goods_type == goods_type::NONE) return false;
  if (!did_init_) {
    goods_type_reserved_ = in_goods_type;
    return true;
  }
  set_pic(in_goods_type);
  set_name(in_goods_type);
  return true;
}

bool pic_goods::set_info_reserved() {
  if (!did_init_) return false;
  // init has run by now, so set_info draws the type and leaves the reserved field to be cleared
  // below.
  if (goods_type_reserved_ != goods_type::NONE) set_info(goods_type_reserved_);
  reset_reserved();
  return true;
}

bool pic_goods::reset_reserved() {
  goods_type_reserved_ = goods_type::NONE;
  return true;
}

bool pic_goods::reset() {
  util_mgr::instance().set_visible_obj(img_pic_.get(), false);
  // Passing a std::string picks the text overload, so no goods name is looked up.
  set_name(std::string());
  return true;
}

bool pic_goods::set_pic(goods_type in_goods_type) {
  if (!img_pic_) return false;
  return pic_draw::show_sprite(img_pic_.get(), ns_goods::goods_mgr::instance().get_goods_pic(in_goods_type));
}

bool pic_goods::set_name(goods_type in_goods_type) {
  return set_name(ns_goods::goods_mgr::instance().str_goods(in_goods_type));
}

bool pic_goods::set_name(const std::string& in_str) {
  return util_mgr::instance().set_text(txt_name_.get(), in_str, "");
}

}  // namespace ns_pic
