/*
 * Fills the mileage tab from the shop table and handles its rows. make_items picks the MILEAGE
 * rows and gives each a picture or none; that choice decides in draw_common whether the row shows
 * the picture or its rewards. Taps look the table row up again by its stored index before they
 * act.
 */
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
  check_widgets(TAG);
  return true;
}

bool item::refresh() {
  shop_mgr::reward_list rewards;
  const std::shared_ptr<shop_data> row = draw_common(rewards);
  if (!row) return false;
  if (engine::ui::text* desc = txt_desc()) desc->set_text(str_row_desc(rewards, true));
  // Set on each draw, so a reused row does not keep the info button of an armour drawn before.
  util_mgr::instance().set_visible_obj(btn_info(), shop_mgr::instance().is_include_equipment(row.get()));
  return true;
}

void item::onBuyClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const std::shared_ptr<shop_data> row = shop_mgr::instance().get_data(data()->shop_index);
  // add_item tested ownership only when the list was built, so it is tested again at the tap.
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
  // A negative index means the row has no equipment to show; 0 counts as a real index.
  if (equipment < 0) return;
  ns_equipment::equipment_mgr::instance().show_overview(equipment, ns_scene::scene_enum::index::NONE, -1);
}

// --- list ---

bool list::make_items() {
  if (!data_items()) return false;
  RecycleAll();
  const shop_mgr& shop = shop_mgr::instance();
  // Runs from 0 up to but not including END, so the enum order is the row order; values without a
  // table row are skipped.
  for (int i = 0; i < static_cast<int>(shop_enum::index::END); ++i) {
    const auto index = static_cast<shop_enum::index>(i);
    const std::shared_ptr<shop_data> row = shop.get_data(index);
    if (!row || row->category != shop_enum::category::MILEAGE) continue;
    // A null picture makes the row draw its rewards. The result is ignored on purpose of the loop:
    // a refused row, such as an owned armour, is left out and the next one follows.
    add_item(index, shop.is_include_equipment(row.get()) ? nullptr : get_sprite());
  }
  ViewUpdate(true);
  return true;
}

}  // namespace ns_shop::manage::mileage
