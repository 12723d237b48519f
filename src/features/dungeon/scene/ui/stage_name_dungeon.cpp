/*
 * Names the dungeon being fought on a banner. set_info goes from the current scene's index to a
 * dungeon index and then to the chosen level, and shows the banner only when both are valid.
 */
#include "src/features/dungeon/scene/ui/stage_name_dungeon.h"

#include "engine/core/game_object.h"
#include "src/features/dungeon/converter_scene_dungeon_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_dungeon {

void stage_name_dungeon::awake() {
  util_mgr::instance().check_null(TAG, txt_name_.get(), "txt_name");
  hide();
}

bool stage_name_dungeon::set_info() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // No scene manager is treated like a scene that is not a dungeon: NONE leads to the hidden
  // banner below.
  const auto dungeon = scenes ? converter_scene_dungeon_mgr::instance().get_dungeon_index(scenes->current_scene_index())
                              : ns_dungeon::dungeon_enum::index::NONE;
  // Asked before the NONE test, so get_select_lv must accept NONE as well.
  const int lv = ns_dungeon::dungeon_mgr::instance().get_select_lv(dungeon);
  // Levels count from 1 here: a level of 0 hides the banner even in a dungeon scene.
  if (dungeon != ns_dungeon::dungeon_enum::index::NONE && lv >= 1) {
    set_name(dungeon, lv);
    show();
  } else {
    hide();
  }
  return true;
}

// Only writes the text; whether the banner can be seen is left to show and hide.
bool stage_name_dungeon::set_name(ns_dungeon::dungeon_enum::index in_dungeon_index, int in_lv) {
  if (!txt_name_) return false;
  const auto& mgr = ns_dungeon::dungeon_mgr::instance();
  txt_name_->set_text(lang_mgr::fill_placeholders("{0} {1}", {mgr.str_name(in_dungeon_index), mgr.str_lv_brief(in_lv)}));
  return true;
}

bool stage_name_dungeon::show() {
  game_obj().set_active(true);
  return true;
}

bool stage_name_dungeon::hide() {
  game_obj().set_active(false);
  return true;
}

}  // namespace ns_scene_dungeon
