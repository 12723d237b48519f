/*
 * Shows the touch image on entry, then polls for a key or touch on each update and asks the scene
 * to enter the game.
 */
#include "src/features/login/state_input_ready.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/framework/core/util_input.h"
#include "src/features/login/scene_login.h"

namespace ns_scene_login {

void state_input_ready::enter(scene_login* in_owner) {
  if (!in_owner) return;
  did_click_ = false;
  game_event_mgr::instance().dispatch_touch_img_show();
}

void state_input_ready::execute(scene_login* in_owner, float) {
  if (!in_owner || did_click_ || !util_input::instance().is_any_key_pressed()) return;
  // Set before the change is requested, so a press held over several updates plays the click and
  // asks only once per entry.
  did_click_ = true;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  in_owner->change_state(enums::state_type::ENTER_GAME, enums::state_type::INPUT_READY);
}

}  // namespace ns_scene_login
