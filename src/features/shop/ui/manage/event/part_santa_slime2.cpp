/*
 * Builds the two-row event list of the shop, draws each row and takes its purchase taps. The part
 * listens to shop and equipment refreshes and rebuilds its list, at once when visible or at its
 * next refresh when hidden. Each item looks up its table row by shop index, so drawing and buying
 * work from the current row. A tap passes the stage, reward and ownership checks before the
 * confirm popup opens.
 */
#include "src/features/shop/ui/manage/event/part_santa_slime2.h"

#include "src/features/buff_bless/buff_bless_enum.h"
#include "src/features/buff_bless/buff_bless_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/shop/ui/manage/product_desc.h"
#include "src/features/shop/ui/manage/row_buy.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_shop::manage::santa_slime2 {

namespace {

bool is_goldy_reward(const ns_reward::reward_data& in_reward) {
  return in_reward.type() == ns_reward::reward_enum::type::BUFF_BLESS &&
         in_reward.index() == static_cast<int>(ns_buff_bless::buff_bless_enum::index::GOLDY);
}

}  // namespace

std::string str_buy_count(const shop_data& in_row) {
  // A row without a purchase limit has no count to show.
  if (!in_row.is_limited()) return "";
  const util_mgr& u = util_mgr::instance();
  // The first number is the purchases made, not those left: one purchase of a limit of three gives
  // "- label(1/3)", where label is the BUY_ENABLE text.
  return lang_mgr::fill_placeholders(
      "- {0}({1}/{2})", {lang_mgr::instance().get_text("BUY_ENABLE"),
                         u.str_num(shop_info_mgr::instance().get_buy_count(in_row.index)), u.str_num(in_row.buy_count)});
}

// Writes one entry per reward and then the purchase count. Armour and the GOLDY blessing get a
// second line in brackets, the first with the skin note, the second with the effect at
// GOLDY_RATIO.
std::string str_desc(const shop_data& in_row, const shop_mgr::reward_list& in_rewards) {
  std::string lines;
  for (const reward_ptr& r : in_rewards) {
    if (!r) continue;
    std::string line = str_reward_line(*r);
    if (is_armor_reward(*r)) {
      line = lang_mgr::fill_placeholders("{0}\n({1})", {line, lang_mgr::instance().get_text("ARMOR_SKIN_ONLY")});
    } else if (is_goldy_reward(*r)) {
      line = lang_mgr::fill_placeholders(
          "{0}\n({1})", {line, ns_buff_bless::buff_bless_mgr::instance().str_buff_goldy(GOLDY_RATIO)});
    }
    add_line(lines, line);
  }
  // With no reward lines the count is left out too, so the description stays empty.
  if (lines.empty()) return "";
  return lines + "\n" + str_buy_count(in_row);
}

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  check_widgets(TAG);
  return true;
}

bool item::refresh() {
  shop_mgr::reward_list rewards;
  // draw_common also fills rewards, which the description below reuses; a null row ends the
  // refresh before any of the widgets below are touched.
  const std::shared_ptr<shop_data> row = draw_common(rewards);
  if (!row) return false;
  if (engine::ui::image* pic = img_pic(); pic && data()->pic_sprite) pic->set_native_size();
  if (engine::ui::text* desc = txt_desc()) desc->set_text(str_desc(*row, rewards));
  util_mgr::instance().set_visible_obj(btn_info(), false);
  return true;
}

void item::onBuyClick() {
  // A tap that lands while the list is scrolling is ignored, before the click sound plays.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const shop_mgr& shop = shop_mgr::instance();
  const std::shared_ptr<shop_data> row = shop.get_data(data()->shop_index);
  if (!row) return;
  // The stage condition applies to the blessing row alone. It comes before the silent checks
  // below, so a player who has not cleared the stage is told why nothing opens.
  if (row->index == shop_enum::index::SANTA_SLIME2_BUFF_GOLDY &&
      !ns_stage::stage_mgr::instance().is_clear_already(1, 1, GOLDY_STAGE)) {
    shop.show_buy_fail_stage_notice(GOLDY_STAGE);
    return;
  }
  // Ends without a notice when the row grants nothing or its armour is already owned.
  if (shop.get_reward(row.get()).empty() || shop.has_armor(row.get())) return;
  show_buy_confirm();
}

bool item::show_buy_confirm() {
  if (!data()) return false;
  const shop_mgr& shop = shop_mgr::instance();
  return show_row_buy_confirm(shop.get_data(data()->shop_index).get(), shop.str_name(data()->shop_index));
}

void item::onInfoClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
}

// --- list ---

bool list::make_items() {
  if (!data_items()) return false;
  // The old items go first; otherwise each rebuild would add the same two rows again.
  RecycleAll();
  // The display order differs from the sprite order: the blessing row comes first but uses sprite
  // 1, and the star-stone row uses sprite 0.
  add_item(shop_enum::index::SANTA_SLIME2_BUFF_GOLDY, sprite_at(sprite_list, 1));
  add_item(shop_enum::index::SANTA_SLIME2_STARSTONE, sprite_at(sprite_list, 0));
  ViewUpdate(true);
  return true;
}

// --- part_santa_slime2 ---

bool part_santa_slime2::add_event() {
  if (!part_abstract::add_event()) return false;
  shop_mgr::instance().event_refresh.add(this, &part_santa_slime2::onShopRefresh);
  ns_equipment::equipment_mgr::instance().event_refresh.add(this, &part_santa_slime2::onEquipmentRefresh);
  return true;
}

bool part_santa_slime2::remove_event() {
  if (!part_abstract::remove_event()) return false;
  shop_mgr::instance().event_refresh.remove(this, &part_santa_slime2::onShopRefresh);
  ns_equipment::equipment_mgr::instance().event_refresh.remove(this, &part_santa_slime2::onEquipmentRefresh);
  return true;
}

bool part_santa_slime2::refresh(const obj_list&) {
  did_refresh_ = true;
  // The flag means "build the list anew", not just "first time": rebuild_or_mark sets it again
  // while the part is hidden. Otherwise the existing list is only refreshed.
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    return make_list();
  }
  return refresh_list();
}

void part_santa_slime2::onShopRefresh() { rebuild_or_mark(); }

void part_santa_slime2::onEquipmentRefresh(int) { rebuild_or_mark(); }

// A hidden part just notes the change, so several events while it is hidden cost a single rebuild
// at the next refresh. An active part rebuilds at once.
void part_santa_slime2::rebuild_or_mark() {
  if (!is_active_and_enabled()) {
    is_first_refresh_ = true;
    return;
  }
  make_list();
}

}  // namespace ns_shop::manage::santa_slime2
