/*
 * Draws a goods or reward icon with its amount. Both set_info overloads choose a picture by
 * set_img, which ends in set_img_internal, then write the number by set_text. Their true result
 * means the input was accepted, not that the icon or number was drawn.
 */
#include "src/services/app/ui/btn/btn_type2.h"

#include "engine/ui/rect_transform.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/reward_mgr.h"

bool btn_type2::set_info(goods_type in_goods_type, int in_value) {
  if (in_value < 0) return false;
  set_img(in_goods_type);
  set_text(in_value);
  layout_refresh::dispatch_refresh();
  return true;
}

bool btn_type2::set_info(const ns_reward::reward_data* in_data) {
  if (!in_data) return false;
  set_img(in_data);
  set_text(in_data->value());
  return true;
}

bool btn_type2::set_img(goods_type in_goods_type) {
  return set_img_internal(ns_goods::goods_mgr::instance().get_goods_pic(in_goods_type), GOODS_SIZE);
}

bool btn_type2::set_img(const ns_reward::reward_data* in_data) {
  if (!in_data) return false;
  // A GOODS reward carries its goods type in index(), so it takes the goods path and gets size 37
  // instead of 50.
  if (in_data->type() == ns_reward::reward_enum::type::GOODS) {
    return set_img(static_cast<goods_type>(in_data->index()));
  }
  return set_img_internal(ns_reward::reward_mgr::instance().get_pic(in_data), REWARD_SIZE);
}

bool btn_type2::set_img_internal(const engine::sprites::sprite_ptr& in_sprite, float in_size) {
  if (!img_ || !in_sprite) return false;
  img_->set_sprite(in_sprite);
  // A size below 1 leaves the icon's current size.
  if (in_size >= 1.0f) engine::ui::rect_transform::of(img_->game_obj()).set_size_delta({in_size, in_size});
  return true;
}

bool btn_type2::set_text(std::int64_t in_value) {
  if (in_value < 0 || !txt_) return false;
  const auto& u = util_mgr::instance();
  return u.set_text(txt_.get(), u.str_num(in_value), "");
}
