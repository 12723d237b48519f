/*
 * Ties the automatic berserker toggle to game_info_mgr, which holds the setting. This object keeps
 * no copy: a tap flips the stored value, and both the caption and the bubble read it back from
 * there.
 */
#include "src/model/battle/scene_game/ui/btn_berserker_auto.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"

namespace ns_scene_game {

bool btn_berserker_auto::add_event() {
  // A false from the base ends the call before the subscription, so the handler is added only on
  // calls the base accepts. remove_event follows the same pattern.
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_berserker_mode_auto_refresh.add(this, &btn_berserker_auto::onRefreshEvent);
  return true;
}

bool btn_berserker_auto::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_berserker_mode_auto_refresh.remove(this, &btn_berserker_auto::onRefreshEvent);
  return true;
}

bool btn_berserker_auto::refresh() {
  return game_info_mgr::instance().is_berserker_mode_auto() ? set_auto() : set_manual();
}

void btn_berserker_auto::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_info_mgr::instance().berserker_mode_toggle();
  // Read after the toggle, so the bubble names the setting that now holds, not the one the player
  // tapped on.
  show_bubble_key(game_info_mgr::instance().is_berserker_mode_auto() ? "BERSERKER_AUTO_ON_NOTICE"
                                                                     : "BERSERKER_AUTO_OFF_NOTICE");
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::BERSERKER_AUTO_SET, 1);
}

}  // namespace ns_scene_game
