#include "src/features/shop/ui/manage/mileage/part_mileage.h"

#include "src/features/equipment/equipment_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/ui/manage/row_buy.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_shop::manage::mileage {

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, reward_layer_.get(), "reward_layer");
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_buy_.get(), "btn_buy");
  u.check_null(TAG, btn_info_.get(), "btn_info");
  return true;
}

void item::set_widgets(const widgets& in_widgets) {
  img_pic_ = in_widgets.img_pic;
  reward_layer_ = in_widgets.rewards;
  txt_title_ = in_widgets.txt_title;
  txt_desc_ = in_widgets.txt_desc;
  btn_buy_ = in_widgets.btn_buy;
  btn_info_ = in_widgets.btn_info;
}

bool item::refresh() {
  if (!data()) return false;
  const shop_mgr& shop = shop_mgr::instance();
  const std::shared_ptr<shop_data> row = shop.get_data(data()->shop_index);
  if (!row) return false;
  const shop_mgr::reward_list rewards = shop.get_reward(row.get());
  if (rewards.empty()) return false;
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(img_pic_.get(), false);
  u.set_visible_obj(reward_layer_.get(), false);
  if (!data()->pic_sprite) {
    reward_layer* layer = reward_layer_.get();
    if (layer && layer->set_info(&rewards)) u.set_visible_obj(layer, true);
  } else if (engine::ui::image* pic = img_pic_.get()) {
    pic->set_sprite(data()->pic_sprite);
    u.set_visible_obj(pic, true);
  }
  u.set_text(txt_title_.get(), shop.str_name(row->index), "");
  if (engine::ui::text* desc = txt_desc_.get()) desc->set_text(str_row_desc(rewards, true));
  set_row_cost(btn_buy_.get(), *row);
  u.set_visible_obj(btn_info_.get(), shop.is_include_equipment(row.get()));
  return true;
}

void item::onBuyClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const std::shared_ptr<shop_data> row = shop_mgr::instance().get_data(data()->shop_index);
  if (!row || shop_mgr::instance().has_armor(row.get())) return;
  show_buy_confirm();
}

bool item::show_buy_confirm() {
  if (!data()) return false;
  // Every mileage row is named by the points it is bought with.
  return show_row_buy_confirm(shop_mgr::instance().get_data(data()->shop_index).get(),
                              lang_mgr::instance().get_text("MILEAGE"));
}

void item::onInfoClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const shop_mgr& shop = shop_mgr::instance();
  const std::shared_ptr<shop_data> row = shop.get_data(data()->shop_index);
  const int equipment = shop.get_equipment_index(row.get());
  if (equipment < 0) return;
  ns_equipment::equipment_mgr::instance().show_overview(equipment, ns_scene::scene_enum::index::NONE, -1);
}

// --- list ---

bool list::add_item(shop_enum::index in_index, const sprite_ptr& in_sprite) {
  if (in_index == shop_enum::index::NONE) return false;
  const shop_mgr& shop = shop_mgr::instance();
  const std::shared_ptr<shop_data> row = shop.get_data(in_index);
  if (!row || shop.get_reward(row.get()).empty() || shop.has_armor(row.get())) return false;
  return AddDataItem(std::make_shared<item_data>(in_index, in_sprite));
}

bool list::make_items() {
  if (!data_items()) return false;
  RecycleAll();
  const shop_mgr& shop = shop_mgr::instance();
  for (int i = 0; i < static_cast<int>(shop_enum::index::END); ++i) {
    const auto index = static_cast<shop_enum::index>(i);
    const std::shared_ptr<shop_data> row = shop.get_data(index);
    if (!row || row->category != shop_enum::category::MILEAGE) continue;
    add_item(index, shop.is_include_equipment(row.get()) ? nullptr : get_sprite());
  }
  ViewUpdate(true);
  return true;
}

}  // namespace ns_shop::manage::mileage
