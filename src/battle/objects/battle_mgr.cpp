#include "src/battle/objects/battle_mgr.h"

#include "src/app/sound/sound_mgr.h"
#include "src/core/game/game_event_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game/game_mgr.h"

battle_mgr& battle_mgr::instance() {
  static battle_mgr mgr;
  return mgr;
}

void battle_mgr::set_is_sleep_mode(bool in_value) {
  if (in_value == is_sleep_mode_) return;
  is_sleep_mode_ = in_value;
  game_mgr::instance().refresh_framerate();
  game_event_mgr::instance().dispatch_sleep_mode_visible(in_value);
  if (!in_value) return;
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) sound->stop_bgm();
}

bool battle_mgr::is_effect_enable() const { return !is_sleep_mode_ && game_info_mgr::instance().use_effect(); }

bool battle_mgr::is_damage_enable() const { return !is_sleep_mode_ && game_info_mgr::instance().use_damage(); }
