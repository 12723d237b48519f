/*
 * Shows an armour the player owns and lets it be levelled up, equipped or unequipped. set_info
 * stores the parameters once and refresh redraws everything from them, so the event handlers can
 * call refresh without arguments. The click handlers change no widgets apart from resetting the
 * level-up button after a refusal; they pass the request to the managers, and the popup is redrawn
 * through the two event_refresh subscriptions.
 */
#include "src/features/equipment/ui/overview/equipment_armor_overview_have.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"

namespace ns_equipment::overview {

using goods = ns_goods::goods_enum::goods_type;

void equipment_armor_overview_have::set_widgets(const widgets& in_widgets) {
  set_armor_widgets(in_widgets.txt_name, in_widgets.txt_ability_have, in_widgets.txt_help, in_widgets.transform_unit);
  btn_equip_ = in_widgets.btn_equip;
  btn_unequip_ = in_widgets.btn_unequip;
  btn_levelup_ = in_widgets.btn_levelup;
}

void equipment_armor_overview_have::init() {
  check_armor_widgets(TAG);
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_equip_.get(), "btn_equip");
  u.check_null(TAG, btn_unequip_.get(), "btn_unequip");
  u.check_null(TAG, btn_levelup_.get(), "btn_levelup");
  if (btn_levelup_) btn_levelup_->set_title(lang_mgr::instance().get_text("LEVELUP"));
}

bool equipment_armor_overview_have::add_event() {
  // The handlers are added only once the base has accepted, and remove_event follows the same
  // rule, so the two stay paired.
  if (!popup::add_event()) return false;
  if (btn_levelup_) btn_levelup_->event_touch.add(this, &equipment_armor_overview_have::onLevelupClick);
  equipment_mgr::instance().event_refresh.add(this, &equipment_armor_overview_have::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.add(
      this, &equipment_armor_overview_have::onEquipmentEquipRefresh);
  return true;
}

bool equipment_armor_overview_have::remove_event() {
  if (!popup::remove_event()) return false;
  if (btn_levelup_) btn_levelup_->event_touch.remove(this, &equipment_armor_overview_have::onLevelupClick);
  equipment_mgr::instance().event_refresh.remove(this, &equipment_armor_overview_have::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.remove(
      this, &equipment_armor_overview_have::onEquipmentEquipRefresh);
  return true;
}

bool equipment_armor_overview_have::set_info(const obj_list& in_obj_list) {
  // read_info must come first, because refresh works on the row, scene and set it stores. The
  // popup is refused if either fails.
  return read_info(in_obj_list) && refresh();
}

bool equipment_armor_overview_have::refresh() {
  if (!equipment_data_) return false;
  equipment_mgr& mgr = equipment_mgr::instance();
  const int index = equipment_data_->index;
  const auto armor = mgr.get_armor_data(index);
  const auto info = equipment_info_mgr_my::instance().get_info(index);
  // Both the armour row and the player's own record are needed; without either nothing is redrawn
  // and the result is false.
  if (!armor || !info) return false;
  const util_mgr& u = util_mgr::instance();

  if (btn_buy_continuity* btn = btn_levelup_.get()) {
    // At the maximum level no cost is asked for, and a missing cost hides the button in the same
    // way, so the button shows only with a price to display.
    const auto cost = info->is_lv_max() ? nullptr : mgr.get_armor_levelup_cost(info.get());
    if (cost) {
      btn->set_info(goods::BERSERKER_STONE, cost.get(), true);
      btn->show();
    } else {
      btn->hide();
    }
  }
  // Refresh runs on every equipment and equip event, so the figure is kept while the index is
  // unchanged. The overview popup passes false instead because it tests for a kept figure itself.
  unit_.ensure(transform_unit_.get(), index, true);
  if (txt_name_) txt_name_->set_text(mgr.str_name(index) + " " + mgr.str_reinforcement_lv(info->lv()));
  if (txt_ability_have_) txt_ability_have_->set_text(armor_figure::str_ability_have(*equipment_data_));
  // An armour with a single level has no maximum worth showing: max_lv 1 hides the line, max_lv 2
  // shows it.
  if (armor->max_lv < 2) {
    u.set_visible_obj(txt_help_.get(), false);
  } else {
    if (txt_help_) txt_help_->set_text(ns_unit::unit_mgr::instance().str_lv_max(armor->max_lv));
    u.set_visible_obj(txt_help_.get(), true);
  }
  // One flag drives both buttons in opposite directions, so equip and unequip are not offered
  // together. It is checked for the scene and set the popup was opened with.
  const bool is_equip = ns_equipment_equip::equipment_equip_info_mgr::is_equipped(
      ns_team::team_enum::team_type::MY_TEAM, scene_index_, set_index_, index);
  u.set_visible_obj(btn_equip_.get(), !is_equip);
  u.set_visible_obj(btn_unequip_.get(), is_equip);
  return true;
}

void equipment_armor_overview_have::onEquipClick() { equip(true); }
void equipment_armor_overview_have::onUnequipClick() { equip(false); }

void equipment_armor_overview_have::equip(bool in_is_equip) {
  if (!equipment_data_ || game_info_mgr::instance().is_scrolling()) return;
  // Ownership is looked up again at the click and does not rely on the last redraw.
  if (!equipment_info_mgr_my::instance().is_exist_equipment(equipment_data_->index)) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The slot is named by scene, set and type; -1 in place of the armour's index empties it.
  ns_equipment_equip::equipment_equip_mgr::instance().equip_set(scene_index_, set_index_, equipment_data_->type,
                                                                in_is_equip ? equipment_data_->index : -1, true, true);
}

void equipment_armor_overview_have::onLevelupClick() {
  btn_buy_continuity* btn = btn_levelup_.get();
  // While the game is scrolling the touch is dropped here without resetting the button.
  if (!btn || !equipment_data_ || game_info_mgr::instance().is_scrolling()) return;
  const auto info = equipment_info_mgr_my::instance().get_info(equipment_data_->index);
  // Without the item there is nothing to raise: the hold ends as at any refusal.
  if (!info || !equipment_mgr::instance().do_armor_levelup(info.get())) btn->reset();
}

void equipment_armor_overview_have::onEquipmentRefresh(int in_equipment_index) {
  (void)in_equipment_index;
  // The index is ignored, so a change to any equipment redraws the popup, which also picks up a
  // new level and the next cost after a level-up.
  refresh();
}

void equipment_armor_overview_have::onEquipmentEquipRefresh(scene_index in_scene_index, int in_set_index,
                                                            equipment_enum::type in_type) {
  (void)in_scene_index;
  (void)in_set_index;
  (void)in_type;
  refresh();
}

}  // namespace ns_equipment::overview
