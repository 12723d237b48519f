/*
 * Lets the player choose a new element for one owned item, confirm it and pay for it. set_info
 * keeps the item, fills the list and prices the button. A tap then runs through onChangeClick and
 * show_change_confirm to onChange, which hands the item and the element to equipment_mgr. The
 * chosen element is read once at the tap and travels as the confirmation's parameter, so the
 * element named in the question is the one applied.
 */
#include "src/features/equipment/ui/property_change/equipment_property_change.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_equipment::property_change {

using goods = ns_goods::goods_enum::goods_type;

void equipment_property_change::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, btn_change_.get(), "btn_change");
}

// The goods handler is added only after the base accepts the call, and remove_event follows the
// same pattern, which keeps adding and removing paired.
bool equipment_property_change::add_event() {
  if (!popup::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &equipment_property_change::onGoodsRefresh);
  return true;
}

bool equipment_property_change::remove_event() {
  if (!popup::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &equipment_property_change::onGoodsRefresh);
  return true;
}

bool equipment_property_change::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  auto info = util_mgr::instance().unpack<std::shared_ptr<ns_equipment::equipment_info>>(in_obj_list, 0, nullptr);
  if (!info) return false;
  // Stored only once it is known to be non-null, so a refused call leaves the earlier item in
  // place. It must precede make_list, which reads the item's element from info_.
  info_ = std::move(info);
  make_list();
  refresh_cost();
  return true;
}

bool equipment_property_change::make_list() {
  return list_ && info_ && list_->make_items(info_->property());
}

void equipment_property_change::refresh_cost() {
  if (btn_change_) btn_change_->set_info(goods::STAR_STONE, equipment_enum::PROPERTY_CHANGE_COST, false);
}

// Any goods change redraws the cost, whatever its type.
void equipment_property_change::onGoodsRefresh(goods in_goods_type) {
  (void)in_goods_type;
  refresh_cost();
}

void equipment_property_change::onChangeClick() {
  if (did_click() || !info_) return;
  ns_notice::notice_mgr& notice = ns_notice::notice_mgr::instance();
  // Has to come before the comparison below: an item without an element and a list without a
  // chosen row both give NONE, which would be reported as the same element.
  if (info_->property() == element::NONE) {
    notice.show_error_notice("PROPERTY_CHANGE_ERROR_NONE");
    return;
  }
  const element selected = select_property();
  // With no row chosen, selected is NONE and passes this test; show_change_confirm then refuses
  // it, so no confirmation opens.
  if (selected == info_->property()) {
    notice.show_error_notice("PROPERTY_CHANGE_ERROR_SAME");
    return;
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_change_confirm(selected);
}

bool equipment_property_change::show_change_confirm(element in_property) {
  if (did_click() || in_property == element::NONE || !info_) return false;
  const lang_mgr& lang = lang_mgr::instance();
  const ns_property::property_mgr& properties = ns_property::property_mgr::instance();
  std::string desc = lang_mgr::fill_placeholder(lang.get_text("PROPERTY_CHANGE_CONFIRM"), 0,
                                                properties.str_name_with_title(info_->property()));
  desc = lang_mgr::fill_placeholder(desc, 1, properties.str_name_with_title(in_property));
  // The callback holds a reference that it tests before use, because the answer can arrive after
  // this popup has gone.
  engine::ref<equipment_property_change> self(this);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("PROPERTY_CHANGE"), desc,
      [self](const obj_list& in_obj_list) {
        if (self) self->onChange(in_obj_list);
      },
      util_mgr::instance().make_obj_list(in_property), nullptr, nullptr, lang.get_text("PROPERTY_CHANGE"), true);
}

void equipment_property_change::onChange(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty() || did_click() || !info_) return;
  const element p = util_mgr::instance().unpack<element>(in_obj_list, 0, element::NONE);
  if (p == element::NONE) return;
  // Closes only on success; after a refusal, such as too few star stones, the popup stays open
  // with the choice intact.
  if (equipment_mgr::instance().change_property(info_.get(), p)) hide(true);
}

}  // namespace ns_equipment::property_change
