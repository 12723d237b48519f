/*
 * Spreads the loading over two updates after entry: the first loads the clips, the second
 * dispatches the success, and later ones do nothing until the state is entered again.
 */
#include "src/features/login/state_sound_load.h"

#include "src/services/app/sound/sound_loader.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/features/login/scene_login.h"

namespace ns_scene_login {

void state_sound_load::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(15);
  current_index_ = 0;
}

void state_sound_load::execute(scene_login* in_owner, float) {
  if (!in_owner) return;
  if (current_index_ == 0) {
    load_sound();
    current_index_ = 1;
  } else if (current_index_ == 1) {
    // Moved on before the dispatch, so a handler that leads back into execute cannot send the
    // success twice.
    current_index_ = 2;
    game_event_mgr::instance().dispatch_sound_load_succ();
  }
}

void state_sound_load::exit(scene_login* in_owner) {
  if (in_owner) play_bgm();
}

bool state_sound_load::load_sound() {
  ns_sound::sound_loader* loader = ns_sound::sound_loader::instance();
  return loader && loader->load();
}

bool state_sound_load::play_bgm() {
  ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance();
  return sound && sound->play_bgm(ns_sound::sound_enum::bgm_type::NORMAL_1, true);
}

}  // namespace ns_scene_login
