/*
 * Shows the picture and held count of one key type, chosen at run time through set_info.
 * Afterwards wallet events rewrite only the count, since the picture depends on the type alone.
 */
#include "src/model/player/ui/goods/goods_key.h"

#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_goods {

// Nothing is drawn here: the key type is still unset until set_info supplies it.
void goods_key::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_.get(), "img");
  u.check_null(TAG, txt_.get(), "txt");
  add_event();
}

bool goods_key::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &goods_key::onGoodsRefresh);
  return true;
}

bool goods_key::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &goods_key::onGoodsRefresh);
  return true;
}

bool goods_key::set_info(goods_type in_key_type) {
  key_type_ = in_key_type;
  set_img();
  set_text();
  return true;
}

bool goods_key::set_img() {
  engine::ui::image* img = img_.get();
  if (!img) return false;
  auto pic =
      ns_reward::reward_mgr::instance().get_pic(ns_reward::reward_enum::type::GOODS, static_cast<int>(key_type_));
  if (pic) img->set_sprite(pic);
  // Without a picture the old sprite stays assigned, so the image has to be hidden or it would
  // show the previous key's picture.
  return util_mgr::instance().set_visible_obj(img, pic != nullptr);
}

bool goods_key::set_text() {
  const util_mgr& u = util_mgr::instance();
  return u.set_text(txt_.get(), u.str_num(ns_user::user_info_mgr::instance().get_goods(key_type_)), "");
}

void goods_key::onGoodsRefresh(goods_type in_type) {
  if (in_type == goods_type::NONE || in_type == key_type_) set_text();
}

}  // namespace ns_goods
