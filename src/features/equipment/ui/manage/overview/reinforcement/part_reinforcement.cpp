/*
 * Draws an item's abilities at its present and next level and sends reinforcement presses to the
 * blacksmith. refresh keeps the row in data_, and the click and goods handlers start from its
 * index. The player's record is looked up anew each time instead of being stored, so the cost
 * follows the item's current level. Events from the button and from the player's goods are added
 * and removed as a pair.
 */
#include "src/features/equipment/ui/manage/overview/reinforcement/part_reinforcement.h"

#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/blacksmith/blacksmith_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/ui/manage/overview/ability_text.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_equipment::manage::overview::reinforcement {

using goods = ns_goods::goods_enum::goods_type;

void part_reinforcement::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_ability_have_.get(), "txt_ability_have");
  u.check_null(TAG, txt_ability_equip_.get(), "txt_ability_equip");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  u.check_null(TAG, btn_reinforcement_.get(), "btn_reinforcement");
}

bool part_reinforcement::add_event() {
  if (!part_abstract::add_event()) return false;
  if (btn_reinforcement_) btn_reinforcement_->event_touch.add(this, &part_reinforcement::onReinforcementClick);
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &part_reinforcement::onGoodsRefresh);
  return true;
}

bool part_reinforcement::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (btn_reinforcement_) btn_reinforcement_->event_touch.remove(this, &part_reinforcement::onReinforcementClick);
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &part_reinforcement::onGoodsRefresh);
  return true;
}

bool part_reinforcement::refresh(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  auto row = util_mgr::instance().unpack<std::shared_ptr<ns_equipment::equipment_data>>(in_obj_list, 0, nullptr);
  // Leaves before data_ is replaced, so after a null row the button still acts on the item shown
  // before.
  if (!row) return false;
  data_ = row;
  did_refresh_ = true;
  const util_mgr& u = util_mgr::instance();
  const auto info = equipment_info_mgr_my::instance().get_info(row->index);
  // Keeps its default values for an item not owned, and the abilities are then drawn from that
  // step.
  ability_text::step current;
  if (info) {
    current = {info->lv(), info->awakening()};
    refresh_btn_reinforcement(*info);
    const int need = ns_blacksmith::blacksmith_mgr::instance().get_reinforcement_need_awakening(info->lv());
    // The help line needs a real requirement that is not met yet: need 2 with awakening 1 shows
    // it, awakening 2 hides it, and need 0 hides it at any awakening.
    u.set_visible_obj(txt_help_.get(), need > 0 && info->awakening() < need);
  } else {
    if (btn_reinforcement_) btn_reinforcement_->hide();
    u.set_visible_obj(txt_help_.get(), false);
  }
  // Only the level moves in the preview: level 10 with awakening 2 gives 11 and 2. It is passed on
  // for owned items only; otherwise draw gets null and has no next step.
  const ability_text::step next{current.lv + 1, current.awakening};
  ability_text::draw(*row, current, info ? &next : nullptr, txt_ability_equip_.get(), txt_ability_have_.get());
  return true;
}

void part_reinforcement::refresh_btn_reinforcement(const equipment_info& in_info) {
  btn_buy_continuity* btn = btn_reinforcement_.get();
  if (!btn) return;
  const auto cost = ns_blacksmith::blacksmith_mgr::instance().get_reinforcement_cost(&in_info);
  if (!cost) return;
  btn->set_info(goods::EQUIPMENT_STONE, cost.get(), true);
  // refresh hides the button for an item not owned, so it has to be shown again once an owned one
  // has a cost.
  btn->show();
}

void part_reinforcement::onReinforcementClick() {
  // Presses during scrolling are dropped before they reach the blacksmith.
  if (!btn_reinforcement_ || !data_ || game_info_mgr::instance().is_scrolling()) return;
  // A refusal resets the button, which stops the repeats; after a success the hold goes on.
  if (!ns_blacksmith::blacksmith_mgr::instance().reinforcement(data_->index)) btn_reinforcement_->reset();
}

void part_reinforcement::onGoodsRefresh(goods in_goods_type) {
  // NONE passes along with the stone type this button spends; other goods cannot change what it
  // shows.
  if (in_goods_type != goods::EQUIPMENT_STONE && in_goods_type != goods::NONE) return;
  if (!data_) return;
  if (const auto info = equipment_info_mgr_my::instance().get_info(data_->index)) refresh_btn_reinforcement(*info);
}

}  // namespace ns_equipment::manage::overview::reinforcement
