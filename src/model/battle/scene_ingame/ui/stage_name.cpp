/*
 * Writes the current chapter into two text fields and keeps the object active until a countdown
 * runs out. set_info_game fills the texts and calls show, which starts the countdown that update
 * runs down to hide.
 */
#include "src/model/battle/scene_ingame/ui/stage_name.h"

#include "engine/core/game_object.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/game_mgr.h"

namespace ns_scene_ingame {

bool stage_name::set_info_game() {
  const int chapter = ns_stage::stage_info_mgr::instance().current_chapter();
  const auto& rules = ns_stage::stage_mgr::instance();
  set_title(rules.str_chapter_eng(chapter));
  // The title takes the chapter itself, the name the index derived from it.
  set_name(rules.str_chapter_name(ns_stage::stage_mgr::get_chapter_index(chapter)));
  show();
  return true;
}

bool stage_name::set_title(const std::string& in_text) {
  if (!txt_title_) return false;
  txt_title_->set_text(in_text);
  return true;
}

bool stage_name::set_name(const std::string& in_text) {
  if (!txt_name_) return false;
  txt_name_->set_text(in_text);
  return true;
}

void stage_name::show() {
  // Calling show again while visible restarts the full time.
  remain_ = SHOW_TIME;
  game_obj().set_active(true);
}

void stage_name::hide() {
  remain_ = 0.0f;
  game_obj().set_active(false);
}

void stage_name::update() {
  remain_ -= game_mgr::instance().time_elapsed_origin();
  if (remain_ <= 0.0f) hide();
}

}  // namespace ns_scene_ingame
