/*
 * Shows or hides the alarm object by asking the player's ability info whether an empty slot
 * exists. Waking subscribes to the ability manager's refresh event and draws once; later events
 * repeat the same draw.
 */
#include "src/features/hero/ui/awakening/btn_awakening_ability.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"

namespace ns_hero::manage::awakening {

void btn_awakening_ability::awake() {
  util_mgr::instance().check_null(TAG, img_alarm_.get(), "img_alarm");
  add_event();
  refresh();
}

bool btn_awakening_ability::add_event() {
  // The base class decides whether this call may subscribe; on false the handler is not added.
  if (!ComponentCustomCallback::add_event()) return false;
  ns_awakening_ability::awakening_ability_mgr::instance().event_refresh.add(
      this, &btn_awakening_ability::onAwakeningAbilityRefresh);
  return true;
}

bool btn_awakening_ability::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  // Must name the same object and method as the add, or the subscription would stay.
  ns_awakening_ability::awakening_ability_mgr::instance().event_refresh.remove(
      this, &btn_awakening_ability::onAwakeningAbilityRefresh);
  return true;
}

bool btn_awakening_ability::refresh() {
  util_mgr::instance().set_visible_obj(
      img_alarm_.get(), ns_awakening_ability::awakening_ability_info_mgr_my::instance().is_empty_slot_exist());
  return true;
}

void btn_awakening_ability::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_awakening_ability::awakening_ability_mgr::instance().show_manage();
}

// The slot number is not needed, since the check covers all slots together.
void btn_awakening_ability::onAwakeningAbilityRefresh(int in_slot) {
  (void)in_slot;
  refresh();
}

}  // namespace ns_hero::manage::awakening
