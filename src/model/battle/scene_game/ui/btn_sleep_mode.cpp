/*
 * Switches the battle into sleep mode on a tap and takes the button off the screen when the game
 * state becomes BATTLE. Apart from that event, awake and refresh also hide it; nothing in this
 * class calls show, which hud::reset does.
 */
#include "src/model/battle/scene_game/ui/btn_sleep_mode.h"

#include "engine/core/game_object.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_scene_game {

void btn_sleep_mode::awake() {
  add_event();
  hide();
}

bool btn_sleep_mode::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_game_state_set.add(this, &btn_sleep_mode::onGameStateSet);
  return true;
}

bool btn_sleep_mode::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_game_state_set.remove(this, &btn_sleep_mode::onGameStateSet);
  return true;
}

void btn_sleep_mode::onGameStateSet(game_enum::state in_state) {
  // Other states leave the visibility untouched, so leaving BATTLE does not bring the button back
  // by itself.
  if (in_state == game_enum::state::BATTLE) hide();
}

void btn_sleep_mode::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  battle_mgr::instance().set_is_sleep_mode(true);
}

bool btn_sleep_mode::refresh() {
  hide();
  return true;
}

void btn_sleep_mode::show() { game_obj().set_active(true); }
void btn_sleep_mode::hide() { game_obj().set_active(false); }

}  // namespace ns_scene_game
