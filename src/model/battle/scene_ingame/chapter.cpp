/*
 * Passes placing, pausing, mode and visibility calls on to the parts of one chapter, where a part
 * may be absent. The parts are handed over first, and waking then switches the light off.
 * Background, field and further layers are handled alike as scroll lists placed from one left
 * edge, while followers and the vorun get a left and a right bound. Helpers for a single part
 * report false when it is missing; the calls that cover the whole chapter ignore those results and
 * return true.
 */
#include "src/model/battle/scene_ingame/chapter.h"

#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/scene_ingame/scroll_layout.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_mgr.h"

namespace ns_scene_ingame {

void chapter::set_parts(const parts& in_parts) {
  bg_ = in_parts.bg;
  field_ = in_parts.field;
  // The lists are emptied first, so a second call replaces the earlier parts and does not add to
  // them.
  obj_list_.clear();
  for (move_along_camera* o : in_parts.obj_list) obj_list_.emplace_back(o);
  scroll_obj_list_.clear();
  for (scroll_obj_list* l : in_parts.layers) scroll_obj_list_.emplace_back(l);
  vorun_ = in_parts.vorun;
  particle_ = in_parts.particle;
  game_obj_light_ = in_parts.game_obj_light;
  is_vorun_ = in_parts.is_vorun;
}

bool chapter::init() { return set_light_visible(false); }

bool chapter::reset_pos(float in_left_with_bridge, float in_left_without_bridge, float in_width_with_bridge) {
  // The right edge is measured from the left edge that includes the bridge. With lefts of 100 and
  // 110 and a width of 50, layers start at 100, while followers and the vorun get the range 110 to
  // 150.
  const float right = in_left_with_bridge + in_width_with_bridge;
  reset_pos(bg_.get(), in_left_with_bridge);
  reset_pos(field_.get(), in_left_with_bridge);
  reset_pos_vorun(in_left_without_bridge, right);
  reset_pos_obj_list(in_left_without_bridge, right);
  reset_pos_scroll_obj_list(in_left_with_bridge);
  return true;
}

bool chapter::reset_pos(scroll_obj_list* in_scroll_obj_list, float in_left) const {
  return in_scroll_obj_list && in_scroll_obj_list->reset_pos(in_left);
}

bool chapter::reset_pos_vorun(float in_left, float in_right) const {
  return vorun_ && vorun_->reset_pos(in_left, in_right);
}

bool chapter::reset_pos_obj_list(float in_left, float in_right) const {
  if (obj_list_.empty()) return false;
  for (const auto& o : obj_list_) {
    // Null entries are skipped but still make the list non-empty, so a list of nothing but nulls
    // returns true.
    if (o) o->reset_pos(in_left, in_right);
  }
  return true;
}

bool chapter::reset_pos_scroll_obj_list(float in_left) const {
  if (scroll_obj_list_.empty()) return false;
  for (const auto& l : scroll_obj_list_) {
    if (l) l->reset_pos(in_left);
  }
  return true;
}

bool chapter::set_move_pause(bool in_is_pause, bool in_is_vorun_include) {
  set_move_pause_layer(bg_.get(), in_is_pause);
  set_move_pause_layer(field_.get(), in_is_pause);
  set_move_pause_obj_list(in_is_pause);
  set_move_pause_scroll_obj_list(in_is_pause);
  // Without the flag the vorun keeps its present pause state, so it can be handled apart from the
  // scenery.
  if (in_is_vorun_include) set_move_pause_vorun(in_is_pause);
  return true;
}

bool chapter::set_move_pause_layer(scroll_obj_list* in_scroll_obj_list, bool in_is_pause) const {
  if (!in_scroll_obj_list) return false;
  in_scroll_obj_list->set_is_move_pause(in_is_pause);
  // Written on pausing and on resuming alike, so that camera travel measured against this value
  // starts from here and leaves out what the camera covered in between.
  in_scroll_obj_list->set_camera_pos_x_prev(ns_camera::camera_mgr::instance().camera_local_x());
  return true;
}

bool chapter::set_move_pause_obj_list(bool in_is_pause) const {
  if (obj_list_.empty()) return false;
  for (const auto& o : obj_list_) {
    if (o) o->set_is_move_pause(in_is_pause);
  }
  return true;
}

bool chapter::set_move_pause_scroll_obj_list(bool in_is_pause) const {
  if (scroll_obj_list_.empty()) return false;
  for (const auto& l : scroll_obj_list_) set_move_pause_layer(l.get(), in_is_pause);
  return true;
}

bool chapter::set_move_pause_vorun(bool in_is_pause) const {
  if (!vorun_) return false;
  vorun_->set_is_move_pause(in_is_pause);
  // Returns the flag itself, so resuming an existing vorun yields false, just as a missing vorun
  // does. The result cannot be used to tell whether there is one.
  return in_is_pause;
}

bool chapter::set_vorun_camera_pos() const { return vorun_ && vorun_->reset_prev_camera_pos(); }

// Switches every scroll layer together, so that background, field and further layers do not end up
// in different modes. Followers and the vorun have no such mode and are left out.
bool chapter::set_scroll_obj_mode(scroll_obj_list::mode in_mode) const {
  set_scroll_obj_mode(bg_.get(), in_mode);
  set_scroll_obj_mode(field_.get(), in_mode);
  set_scroll_obj_list_mode(in_mode);
  return true;
}

bool chapter::set_scroll_obj_mode(scroll_obj_list* in_scroll_obj_list, scroll_obj_list::mode in_mode) const {
  return in_scroll_obj_list && in_scroll_obj_list->set_mode(in_mode);
}

bool chapter::set_scroll_obj_list_mode(scroll_obj_list::mode in_mode) const {
  if (scroll_obj_list_.empty()) return false;
  for (const auto& l : scroll_obj_list_) set_scroll_obj_mode(l.get(), in_mode);
  return true;
}

bool chapter::set_light_visible(bool in_is_visible) const {
  if (!game_obj_light_) return false;
  game_obj_light_->set_active(in_is_visible);
  return true;
}

bool chapter::set_particle_visible(bool in_is_visible) const {
  if (!particle_) return false;
  particle_->game_obj().set_active(in_is_visible);
  return true;
}

bool chapter::check_vorun_visible(int in_lv, int in_chapter) const {
  if (!vorun_) return false;
  // The vorun flag short-circuits the test, so progress is looked up only for a chapter without
  // it. There the entry for MAX_STAGE decides: not yet cleared shows the vorun, cleared hides it.
  const bool is_visible =
      is_vorun_ || !ns_stage::stage_mgr::instance().is_clear_already(in_lv, in_chapter, ns_stage::stage_enum::MAX_STAGE);
  vorun_->game_obj().set_active(is_visible);
  return true;
}

float chapter::calc_left(const scroll_obj_list* in_scroll_obj_list) {
  // A missing layer reports 0, and that value goes into scroll_layout just as a real edge would.
  return in_scroll_obj_list ? in_scroll_obj_list->left() : 0.0f;
}

float chapter::calc_right(const scroll_obj_list* in_scroll_obj_list) {
  return in_scroll_obj_list ? in_scroll_obj_list->right() : 0.0f;
}

float chapter::left() const { return scroll_layout::chapter_left(calc_left(field_.get()), calc_left(bg_.get())); }
float chapter::right() const { return scroll_layout::chapter_right(calc_right(field_.get()), calc_right(bg_.get())); }

// Gives background, field and then the further layers in their authored order. Empty refs are left
// out, so an index here need not match one in scroll_obj_list_.
std::vector<scroll_obj_list*> chapter::layers() const {
  std::vector<scroll_obj_list*> out;
  if (bg_) out.push_back(bg_.get());
  if (field_) out.push_back(field_.get());
  for (const auto& l : scroll_obj_list_) {
    if (l) out.push_back(l.get());
  }
  return out;
}

std::vector<move_along_camera*> chapter::followers() const {
  std::vector<move_along_camera*> out;
  for (const auto& o : obj_list_) {
    if (o) out.push_back(o.get());
  }
  return out;
}

}  // namespace ns_scene_ingame
