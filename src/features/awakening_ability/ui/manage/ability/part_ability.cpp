/*
 * Keeps the slot rows and the re-roll price in step with the store. Store events arrive through
 * awakening_ability_mgr and end in redraw_or_stale, which either redraws at once or clears
 * did_refresh_ so that the next refresh does the work. The price is recomputed with the rows,
 * because locking a slot changes what a re-roll costs.
 */
#include "src/features/awakening_ability/ui/manage/ability/part_ability.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"

namespace ns_awakening_ability::manage::ability {

void part_ability::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, btn_set_.get(), "btn_set");
}

bool part_ability::add_event() {
  // The base's answer guards the subscriptions: when it refuses, neither handler is added.
  // remove_event mirrors this and must name the same two handlers.
  if (!part_abstract::add_event()) return false;
  auto& mgr = awakening_ability_mgr::instance();
  mgr.event_refresh.add(this, &part_ability::onRefresh);
  mgr.event_lock_refresh.add(this, &part_ability::onLockRefresh);
  return true;
}

bool part_ability::remove_event() {
  if (!part_abstract::remove_event()) return false;
  auto& mgr = awakening_ability_mgr::instance();
  mgr.event_refresh.remove(this, &part_ability::onRefresh);
  mgr.event_lock_refresh.remove(this, &part_ability::onLockRefresh);
  return true;
}

bool part_ability::refresh(const obj_list& in_obj_list) {
  (void)in_obj_list;
  // did_refresh_ means the rows match the store. Only redraw_or_stale clears it here, so switching
  // tabs back and forth without a slot change costs nothing.
  if (did_refresh_) return false;
  did_refresh_ = true;
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    make_list();
  } else {
    refresh_list();
  }
  refresh_cost();
  return true;
}

bool part_ability::refresh_cost() {
  if (!btn_set_) return false;
  const int cost = awakening_ability_mgr::instance().get_cost();
  const auto goods = awakening_ability_enum::COST_TYPE;
  // A cost of -1 (no slots) or 0 (nothing unlocked holds an option) both show as 0 with the button
  // disabled.
  btn_set_->set_info(goods, std::int64_t{cost < 1 ? 0 : cost}, false);
  btn_set_->set_interactable(cost >= 1);
  return true;
}

bool part_ability::make_list() { return list_ ? list_->make_items() : false; }

bool part_ability::refresh_list() { return list_ ? list_->refresh(nullptr) : false; }

void part_ability::onSetClick() {
  if (!btn_set_ || !btn_set_->interactable()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  // The roll runs only from the confirm callback. It captures nothing and reaches the manager
  // through its singleton, so it does not depend on this tab still existing.
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("ABILITY_SET"),
      lang_mgr::fill_placeholders("{0}\n\n{1}",
                                  {lang.get_text("ABILITY_SET_CONFIRM"), lang.get_text("AWAKENING_ABILITY_HELP")}),
      [](const obj_list&) { awakening_ability_mgr::instance().set_ability(); }, nullptr, nullptr, nullptr,
      lang.get_text("CONFIRM"), true);
}

void part_ability::redraw_or_stale() {
  // A hidden or disabled tab skips the redraw. Several changes while hidden therefore collapse
  // into one redraw at the next refresh.
  if (!game_obj().active_in_hierarchy() || !enabled()) {
    did_refresh_ = false;
    return;
  }
  refresh_list();
  refresh_cost();
}

void part_ability::onRefresh(int in_slot) {
  (void)in_slot;
  redraw_or_stale();
}

void part_ability::onLockRefresh(int in_slot, bool in_is_lock) {
  (void)in_slot;
  (void)in_is_lock;
  redraw_or_stale();
}

}  // namespace ns_awakening_ability::manage::ability
