/*
 * Adds the third side's step, the background refresh and the music to what the battle-scene base
 * does.
 */
#include "src/features/raid/scene/scene_raid.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/app/sound/sound_mgr.h"

namespace ns_scene_raid {

bool scene_raid::update_game(float in_time_elapsed, bool in_need_update_cooltime) {
  // When the base refuses the step, the third side must stand still as well, or it would move
  // alone.
  if (!scene_ingame_abstract::update_game(in_time_elapsed, in_need_update_cooltime)) return false;
  update_team(battle_mgr::instance().other_team(), in_time_elapsed, in_need_update_cooltime);
  return true;
}

bool scene_raid::reset(bool in_use_reset_time) {
  // The result is not looked at, so a scene without a background still resets.
  refresh_chapter();
  return scene_ingame_abstract::reset(in_use_reset_time);
}

// Goes directly to the first state without passing through reset, so the chapter is not refreshed
// here.
bool scene_raid::next_stage() { return set_state_after_reset(false); }

bool scene_raid::refresh_sound() {
  ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance();
  return sounds && sounds->play_bgm(ns_sound::sound_enum::bgm_type::NORMAL_1, false);
}

}  // namespace ns_scene_raid
