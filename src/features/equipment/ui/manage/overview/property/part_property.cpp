/*
 * Shows the element of an owned item and lets the player ask to change it. refresh turns the row
 * it receives into the player's own record, equipment_info_, and the element display and the
 * change click work from that record. The price is a fixed constant, so goods events can redraw it
 * without looking at the item.
 */
#include "src/features/equipment/ui/manage/overview/property/part_property.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_equipment::manage::overview::property {

using element = ns_property::property_enum::index;
using goods = ns_goods::goods_enum::goods_type;

void part_property::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, game_obj_contents_.get(), "contents");
  u.check_null(TAG, property_.get(), "property");
  u.check_null(TAG, txt_property_.get(), "txt_property");
  u.check_null(TAG, btn_change_.get(), "btn_change");
}

bool part_property::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &part_property::onGoodsRefresh);
  return true;
}

bool part_property::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &part_property::onGoodsRefresh);
  return true;
}

bool part_property::refresh(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const util_mgr& u = util_mgr::instance();
  const auto row = u.unpack<std::shared_ptr<ns_equipment::equipment_data>>(in_obj_list, 0, nullptr);
  // Set before the ownership check, so a row that ends up hidden still counts as refreshed; only a
  // missing or empty list leaves the page untouched.
  did_refresh_ = true;
  // A null row and an item not owned both end as a null record. That replaces the previous item's
  // record, so a later change click cannot act on the old item.
  equipment_info_ = row ? equipment_info_mgr_my::instance().get_info(row->index) : nullptr;
  u.set_visible_obj(game_obj_contents_.get(), equipment_info_ != nullptr);
  if (!equipment_info_) return false;
  refresh_property();
  refresh_cost();
  return true;
}

void part_property::refresh_property() {
  if (!equipment_info_) return;
  const element p = equipment_info_->property();
  if (property_) property_->set_info(p);
  util_mgr::instance().set_text(txt_property_.get(), ns_property::property_mgr::instance().str_name_with_title(p), "");
}

void part_property::refresh_cost() {
  if (btn_change_) btn_change_->set_info(goods::STAR_STONE, equipment_enum::PROPERTY_CHANGE_COST, true);
}

void part_property::onGoodsRefresh(goods in_goods_type) {
  (void)in_goods_type;
  // Redraws for every goods type, and also while no item is held.
  refresh_cost();
}

void part_property::onChangeClick() {
  // Tested before the sound, so a click without an owned item is silent.
  if (!equipment_info_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // An item with no element has nothing to change: the click sounds, but shows the error notice
  // instead of the popup.
  if (equipment_info_->property() == element::NONE) {
    ns_notice::notice_mgr::instance().show_error_notice("PROPERTY_CHANGE_ERROR_NONE");
    return;
  }
  equipment_mgr::instance().show_property_change(equipment_info_);
}

// Needs no item, since the element rules are the same whichever row is shown.
void part_property::onStrongWeakClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_property::property_mgr::instance().show_overview();
}

}  // namespace ns_equipment::manage::overview::property
