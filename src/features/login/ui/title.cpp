/*
 * Shows or hides the title and brings up the touch caption when its event comes. Visibility is
 * worked out afresh by is_visible_now on each refresh: at the start, and again after the basic
 * save data has loaded, because that can change whether the user counts as new.
 */
#include "src/features/login/ui/title.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_login {

void title::start() {
  // Hidden before add_event subscribes, so this start cannot undo a touch event.
  if (img_touch_) img_touch_->set_active(false);
  if (txt_debug_) {
    txt_debug_->set_text("");
    txt_debug_->game_obj().set_active(false);
  }
  add_event();
  refresh();
}

// False only when the user is new and no scene came before, or when there is no scene manager. A
// new user coming back from another scene sees the title, and so does a known user on the first
// scene.
bool title::is_visible_now() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return false;
  const bool first_scene = scenes->prev_scene_index() == ns_scene::scene_enum::index::NONE;
  return !(game_info_mgr::instance().is_new_user() && first_scene);
}

bool title::refresh() {
  if (is_visible_now()) {
    show();
  } else {
    hide();
  }
  return true;
}

bool title::hide() {
  game_obj().set_active(false);
  return true;
}

bool title::show() {
  game_obj().set_active(true);
  return true;
}

void title::onTouchImgShow() {
  if (!img_touch_) return;
  // The language is known only once the settings are read, after the scene was made.
  if (auto* caption = img_touch_->get_component<engine::ui::text>())
    caption->set_text(lang_mgr::instance().get_text("TOUCH_TO_START"));
  img_touch_->set_active(true);
}

bool title::add_event() {
  // Nothing is subscribed when the base refuses. remove_event must drop the same three events.
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& h = game_event_mgr::instance();
  h.event_touch_img_show.add(this, &title::onTouchImgShow);
  h.event_debug.add(this, &title::onDebug);
  h.event_save_data_basic_load_succ.add(this, &title::onSaveDataBasicLoadSucc);
  return true;
}

bool title::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr& h = game_event_mgr::instance();
  h.event_touch_img_show.remove(this, &title::onTouchImgShow);
  h.event_debug.remove(this, &title::onDebug);
  h.event_save_data_basic_load_succ.remove(this, &title::onSaveDataBasicLoadSucc);
  return true;
}

}  // namespace ns_scene_login
