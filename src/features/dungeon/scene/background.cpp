/*
 * Carries the scenery from one chapter to the next across a bridge strip. The progress of a change
 * lives in chapter_current_, chapter_next_ and current_buffer_: refresh fills the chapter slots,
 * set_buffer_mode needs both and picks the strip, and set_normal_mode promotes the next chapter
 * and empties the other two slots. Positions are taken from the camera rectangle at the moment of
 * each call.
 */
#include "src/features/dungeon/scene/background.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/scene_ingame/scroll_layout.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_scene_dungeon {

void background::set_parts(const parts& in_parts) {
  buffer_ = in_parts.buffer;
  buffer_enter_ = in_parts.buffer_enter;
  chapter_ = in_parts.chapter_main;
  chapter_vorun_ = in_parts.chapter_vorun;
}

void background::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, buffer_.get(), "buffer");
  u.check_null(TAG, buffer_enter_.get(), "buffer_enter");
  u.check_null(TAG, chapter_.get(), "chapter");
  u.check_null(TAG, chapter_vorun_.get(), "chapter_vorun");
}

bool background::refresh(bool in_is_scene_changing) {
  // An empty current slot marks the first call. set_chapter fills it only when there is a camera
  // rectangle, so without one the next refresh takes this branch again.
  if (!chapter_current_) {
    set_chapter(chapter_.get(), true);
    set_chapter_visible(chapter_.get(), true);
    return true;
  }
  if (in_is_scene_changing) {
    set_chapter(chapter_vorun_.get(), false);
    set_chapter_visible(chapter_vorun_.get(), true);
    return true;
  }
  return false;
}

bool background::set_chapter(chapter* in_chapter, bool in_is_current_chapter) {
  if (!in_chapter) return false;
  const auto view = ns_camera::camera_mgr::instance().camera_rect();
  if (!view) return false;
  float x = 0.0f;
  if (in_is_current_chapter) {
    chapter_current_ = in_chapter;
    x = view->left();
    set_pos_z(in_chapter, POS_Z_CHAPTER_CURRENT);
  } else {
    chapter_next_ = in_chapter;
    x = view->right();
    set_pos_z(in_chapter, POS_Z_CHAPTER_NEXT);
  }
  // With a view from -5 to 5, a current chapter starts at -5 and a next one at 5, both given the
  // width 10.
  in_chapter->reset_pos(x, x, view->width());
  return true;
}

bool background::set_buffer_mode(bool in_is_scene_changing) {
  current_buffer_ = in_is_scene_changing ? buffer_enter_.get() : buffer_.get();
  buffer_obj_list* strip = current_buffer_.get();
  const auto view = ns_camera::camera_mgr::instance().camera_rect();
  if (!strip || !chapter_current_ || !chapter_next_ || !view) return false;
  set_move_pause(true);
  set_pos_z(chapter_current_.get(), POS_Z_CHAPTER_CURRENT);
  set_pos_z(chapter_next_.get(), POS_Z_CHAPTER_NEXT);
  // The strip's first piece overlaps the end of the current chapter.
  const float left = chapter_current_->right() - strip->bridge_left_width();
  set_buffer_visible(strip, true);
  // If the current chapter ends at 20 and the left bridge is 3 wide, the strip starts at 17.
  strip->reset_pos(left);
  const auto layout = ns_scene_ingame::scroll_layout::lay_out_chapter_change(
      left, strip->width(), strip->bridge_right_width(), view->width());
  // Layers and objects get separate left edges from the layout. The width includes the right
  // bridge, so a view of 10 and a bridge of 4 give 14.
  chapter_next_->reset_pos(layout.layers_left, layout.objects_left, view->width() + strip->bridge_right_width());
  return true;
}

bool background::set_normal_mode() {
  // The old chapter must be hidden before its slot is overwritten, or it would stay visible.
  // Without a next chapter the current one simply resumes.
  if (chapter_next_) {
    set_chapter_visible(chapter_current_.get(), false);
    chapter_current_ = chapter_next_.get();
    chapter_next_ = {};
  }
  chapter* c = chapter_current_.get();
  if (!c) return false;
  c->set_vorun_camera_pos();
  c->set_light_visible(true);
  c->set_scroll_obj_mode(ns_scene_ingame::scroll_obj_list::mode::NORMAL);
  c->set_move_pause(false, true);
  set_pos_z(c, POS_Z_CHAPTER_CURRENT);
  // The strip is hidden while the slot still refers to it; emptying the slot first would leave it
  // showing.
  set_buffer_visible(current_buffer_.get(), false);
  current_buffer_ = {};
  game_event_mgr::instance().dispatch_scroll_obj_refresh(true);
  return true;
}

bool background::set_chapter_visible(chapter* in_chapter, bool in_is_visible) const {
  if (!in_chapter) return false;
  in_chapter->game_obj().set_active(in_is_visible);
  return true;
}

bool background::set_buffer_visible(buffer_obj_list* in_buffer, bool in_is_visible) const {
  if (!in_buffer) return false;
  if (in_is_visible) {
    in_buffer->show();
  } else {
    in_buffer->hide();
  }
  return true;
}

bool background::set_pos_z(chapter* in_chapter, float in_pos_z) const {
  if (!in_chapter) return false;
  // The whole local position is read back so that only z changes and the scrolled x and y are
  // kept.
  engine::vec3 p = in_chapter->transform().local_position();
  p.z = in_pos_z;
  in_chapter->transform().set_local_position(p);
  return true;
}

bool background::set_move_pause(bool in_is_pause) {
  if (chapter_current_) chapter_current_->set_move_pause(in_is_pause, true);
  if (chapter_next_) chapter_next_->set_move_pause(in_is_pause, true);
  return true;
}

}  // namespace ns_scene_dungeon
