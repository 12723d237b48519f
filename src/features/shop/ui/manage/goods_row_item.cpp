/*
 * Holds the widgets of a goods row and draws what the tabs' rows have in common. A derived row's
 * refresh() calls draw_common, which looks up the table row and rewards again at each draw, then
 * adds its own description and info button from the returned row and reward list.
 */
#include "src/features/shop/ui/manage/goods_row_item.h"

#include "src/features/shop/ui/manage/row_buy.h"
#include "src/framework/core/util_mgr.h"

namespace ns_shop::manage {

void goods_row_item::set_widgets(const widgets& in_widgets) {
  img_pic_ = in_widgets.img_pic;
  reward_layer_ = in_widgets.rewards;
  txt_title_ = in_widgets.txt_title;
  txt_desc_ = in_widgets.txt_desc;
  btn_buy_ = in_widgets.btn_buy;
  btn_info_ = in_widgets.btn_info;
}

void goods_row_item::check_widgets(const char* in_tag) const {
  const util_mgr& u = util_mgr::instance();
  u.check_null(in_tag, img_pic_.get(), "img_pic");
  u.check_null(in_tag, reward_layer_.get(), "reward_layer");
  u.check_null(in_tag, txt_title_.get(), "txt_title");
  u.check_null(in_tag, txt_desc_.get(), "txt_desc");
  u.check_null(in_tag, btn_buy_.get(), "btn_buy");
  u.check_null(in_tag, btn_info_.get(), "btn_info");
}

std::shared_ptr<shop_data> goods_row_item::draw_common(shop_mgr::reward_list& out_rewards) {
  if (!data()) return nullptr;
  const shop_mgr& shop = shop_mgr::instance();
  std::shared_ptr<shop_data> row = shop.get_data(data()->shop_index);
  if (!row) return nullptr;
  out_rewards = shop.get_reward(row.get());
  if (out_rewards.empty()) return nullptr;
  const util_mgr& u = util_mgr::instance();
  // Both views are hidden first, because a row object can be redrawn with other data and would
  // keep the earlier view. If set_info then refuses the rewards, neither view shows, but the title
  // and price are still drawn.
  u.set_visible_obj(img_pic_.get(), false);
  u.set_visible_obj(reward_layer_.get(), false);
  if (!data()->pic_sprite) {
    reward_layer* layer = reward_layer_.get();
    if (layer && layer->set_info(&out_rewards)) u.set_visible_obj(layer, true);
  } else if (engine::ui::image* pic = img_pic_.get()) {
    pic->set_sprite(data()->pic_sprite);
    u.set_visible_obj(pic, true);
  }
  u.set_text(txt_title_.get(), shop.str_name(row->index), "");
  set_row_cost(btn_buy_.get(), *row);
  return row;
}

}  // namespace ns_shop::manage
