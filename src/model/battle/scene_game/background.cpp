/*
 * Keeps up to two chapters of battle scenery, a current and a next one, and moves from one to the
 * other across a strip chosen for the kind of battle. refresh loads into the current slot while it
 * is empty and into the next slot after that; the load callback fills the slot. A change then runs
 * in order: set_buffer_mode lines up strip and next chapter, set_chapter_transition hands light,
 * particles and movement over, and set_normal_mode makes the next chapter the current one.
 */
#include "src/model/battle/scene_game/background.h"

#include <any>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/resources/templates.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/app/shell/resource_loader.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_game {

namespace {

constexpr std::array<const char*, 12> CHAPTER_NAMES = {
    "chapter_stonia",      "chapter_slime", "chapter_night_cat", "chapter_demon",
    "chapter_holy_land",   "chapter_dazzle_foreset", "chapter_snow", "chapter_ruin_city",
    "chapter_dekoo",       "chapter_mushroom", "chapter_moloch", "chapter_mountain",
};
// Shares its index with CHAPTER_NAMES. Both need the same length, since get_filename checks the
// index against the size of CHAPTER_NAMES alone.
constexpr std::array<const char*, 12> VORUN_NAMES = {
    "vorun_fog", "vorun_normal", "vorun_normal", "vorun_fog", "vorun_fog", "vorun_normal",
    "vorun_snow", "vorun_fog", "vorun_normal", "vorun_normal", "vorun_fog", "vorun_fog",
};

}  // namespace

void background::set_buffers(buffer_obj_list* in_buffer, buffer_obj_list* in_buffer_vorun_enter,
                             buffer_obj_list* in_buffer_vorun_exit) {
  buffer_ = in_buffer;
  buffer_vorun_enter_ = in_buffer_vorun_enter;
  buffer_vorun_exit_ = in_buffer_vorun_exit;
}

// Reports missing strips, so set_buffers has to run first.
void background::init() {
  util_mgr& u = util_mgr::instance();
  u.check_null(TAG, buffer_.get(), "buffer");
  u.check_null(TAG, buffer_vorun_enter_.get(), "buffer_vorun_enter");
  u.check_null(TAG, buffer_vorun_exit_.get(), "buffer_vorun_exit");
}

bool background::refresh(bool in_is_scene_changing) {
  // The slot stays empty until a load completes, so a second refresh before that asks for the
  // current chapter again. For a next chapter the answer is true even when the load was refused.
  if (!chapter_current_) return set_current_chapter();
  set_next_chapter(in_is_scene_changing);
  return true;
}

bool background::set_current_chapter() {
  dispose_chapter(chapter_current_.get());
  const auto& place = ns_stage::stage_info_mgr::instance();
  return load_chapter(place.current_chapter(), place.is_current_vorun_battle(), true, false);
}

bool background::set_next_chapter(bool in_is_scene_changing) {
  dispose_chapter(chapter_next_.get());
  const auto& place = ns_stage::stage_info_mgr::instance();
  return load_chapter(place.current_chapter(), place.is_current_vorun_battle(), false, in_is_scene_changing);
}

// A scene change wins over the kind of battle and the tables. An index outside the tables falls
// back to a default name, while a chapter below 1 gives an empty name, which load_chapter refuses.
std::string background::get_filename(int in_chapter, bool in_is_vorun, bool in_is_scene_changing) {
  if (in_chapter < 1) return {};
  if (in_is_scene_changing) return VORUN_NORMAL;
  const int index = ns_stage::stage_mgr::get_chapter_index(in_chapter);
  const bool in_table = index >= 0 && index < static_cast<int>(CHAPTER_NAMES.size());
  if (in_is_vorun) return in_table ? VORUN_NAMES[index] : VORUN_NORMAL;
  return in_table ? CHAPTER_NAMES[index] : CHAPTER_DEFAULT;
}

bool background::load_chapter(int in_chapter, bool in_is_vorun, bool in_is_current, bool in_is_scene_changing) {
  const std::string name = get_filename(in_chapter, in_is_vorun, in_is_scene_changing);
  if (in_chapter <= 0 || name.empty()) return false;
  ns_loader::resource_loader* loader = ns_loader::resource_loader::instance();
  if (!loader) return false;
  const std::string path = lang_mgr::fill_placeholder(PATH_FORMAT, 0, name);
  auto params = std::make_shared<std::vector<std::any>>();
  // Tells the callback which slot to fill. It has to be a bool at the front of the list, because
  // the callback reads it there with any_cast<bool>, which gives null for another type.
  params->push_back(in_is_current);
  engine::ref<background> self(this);
  // Both slots share this counter, so a newer load for either one makes an older pending result be
  // dropped. If loads 4 and 5 are both pending, only the result of 5 is used.
  const int serial = ++load_serial_;
  return loader->load(
      path,
      [self, serial](const std::string& in_path, const std::shared_ptr<const engine::object_template>& in_item,
                     const obj_list& in_obj_list) {
        if (self && self->load_serial_ == serial) self->onChapterLoadComplete(in_path, in_item, in_obj_list);
      },
      params);
}

void background::onChapterLoadComplete(const std::string& in_path,
                                       const std::shared_ptr<const engine::object_template>& in_item,
                                       const obj_list& in_obj_list) {
  (void)in_path;
  // Each early return in this method leaves the slot as it was and sends no completion event.
  if (!in_item || !in_obj_list || in_obj_list->empty()) return;
  const bool* is_current_p = std::any_cast<bool>(&in_obj_list->front());
  if (!is_current_p) return;
  const bool is_current = *is_current_p;
  engine::game_object* obj = engine::templates::instantiate(in_item, &game_obj());
  if (!obj) return;
  auto* c = obj->get_component<chapter>();
  const auto view = ns_camera::camera_mgr::instance().camera_rect();
  if (!c || !view) return;
  // The current chapter starts at the left edge of the view and fills it; the next one waits at
  // the right edge, just outside.
  const float x = is_current ? view->left() : view->right();
  // A chapter already in the slot (a load asked twice) gives way to the new one.
  engine::ref<chapter>& slot = is_current ? chapter_current_ : chapter_next_;
  if (slot && slot.get() != c) dispose_chapter(slot.get());
  slot = c;
  set_pos_z(c, is_current ? POS_Z_CHAPTER_CURRENT : POS_Z_CHAPTER_NEXT);
  const auto& place = ns_stage::stage_info_mgr::instance();
  c->check_vorun_visible(place.current_lv(), place.current_chapter());
  c->reset_pos(x, x, view->width());
  // Sent last, so that listeners find the chapter in its slot and already placed.
  game_event_mgr::instance().dispatch_chapter_load_complete();
}

bool background::dispose_chapter(chapter* in_chapter) const {
  if (!in_chapter) return false;
  // Disposes the whole game object that carries the chapter, not just the component.
  return util_mgr::instance().dispose(&in_chapter->game_obj(), 0.0f);
}

bool background::set_pos_z(chapter* in_chapter, float in_pos_z) const {
  if (!in_chapter) return false;
  // Read and written back whole so that x and y stay as they are.
  engine::vec3 p = in_chapter->transform().local_position();
  p.z = in_pos_z;
  in_chapter->transform().set_local_position(p);
  return true;
}

// Covers both slots, vorun included. An empty slot is skipped and the answer is still true.
bool background::set_move_pause(bool in_is_pause) {
  set_move_pause(chapter_current_.get(), in_is_pause, true);
  set_move_pause(chapter_next_.get(), in_is_pause, true);
  return true;
}

bool background::set_move_pause(chapter* in_chapter, bool in_is_pause, bool in_is_vorun_include) const {
  return in_chapter && in_chapter->set_move_pause(in_is_pause, in_is_vorun_include);
}

background::buffer_obj_list* background::get_buffer(bool in_is_scene_changing) const {
  const auto& place = ns_stage::stage_info_mgr::instance();
  // Tested before the previous battle, so going from one vorun battle straight to another uses the
  // enter strip.
  if (in_is_scene_changing || place.is_current_vorun_battle()) return buffer_vorun_enter_.get();
  if (place.is_prev_vorun_battle()) return buffer_vorun_exit_.get();
  return buffer_.get();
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

bool background::set_buffer_mode(bool in_is_scene_changing) {
  current_buffer_ = get_buffer(in_is_scene_changing);
  // Allows one set_chapter_transition for this change. The flag and the strip are set even when
  // the check below fails.
  did_transition_ = false;
  buffer_obj_list* strip = current_buffer_.get();
  const auto view = ns_camera::camera_mgr::instance().camera_rect();
  if (!strip || !chapter_current_ || !chapter_next_ || !view) return false;
  // Both chapters are stopped before anything is placed, so that their own movement does not shift
  // the layout.
  set_move_pause(true);
  set_pos_z(chapter_current_.get(), POS_Z_CHAPTER_CURRENT);
  set_pos_z(chapter_next_.get(), POS_Z_CHAPTER_NEXT);
  // After a vorun battle the strip joins the right edge of the current chapter; otherwise it
  // starts at the right edge of the view.
  const float left =
      ns_stage::stage_info_mgr::instance().is_prev_vorun_battle() ? chapter_current_->right() : view->right();
  set_buffer_visible(strip, true);
  strip->reset_pos(left);
  const auto layout =
      ns_scene_ingame::scroll_layout::lay_out_chapter_change(left, strip->width(), strip->bridge_right_width(),
                                                             view->width());
  // Layers and objects get separate left edges from the layout. The width also covers the right
  // bridge of the strip: a view of 10 and a bridge of 3 give 13.
  chapter_next_->reset_pos(layout.layers_left, layout.objects_left, view->width() + strip->bridge_right_width());
  return true;
}

bool background::set_chapter_transition() {
  // Repeated calls during the same change do nothing; set_buffer_mode arms it again.
  if (did_transition_) return false;
  did_transition_ = true;
  set_light_change();
  set_particle_change();
  // False as the last argument leaves the vorun out, so it stays paused from set_buffer_mode until
  // set_normal_mode releases it.
  if (chapter_current_) chapter_current_->set_move_pause(true, false);
  if (chapter_next_) {
    chapter_next_->set_move_pause(false, false);
    // Its followers were placed for the view at the end of the glide: like its vorun, they stay
    // where they are until the change ends (following the camera from here would carry them
    // half a glide past their place).
    chapter_next_->set_move_pause_obj_list(true);
    chapter_next_->set_scroll_obj_mode(ns_scene_ingame::scroll_obj_list::mode::TRANSITION);
  }
  return true;
}

// Swaps the light from the old chapter to the new one; set_particle_change does the same for
// particles. An empty slot is skipped.
bool background::set_light_change() {
  if (chapter_current_) chapter_current_->set_light_visible(false);
  if (chapter_next_) chapter_next_->set_light_visible(true);
  return true;
}

bool background::set_particle_change() {
  if (chapter_current_) chapter_current_->set_particle_visible(false);
  if (chapter_next_) chapter_next_->set_particle_visible(true);
  return true;
}

// Ends a change by promoting the next chapter. Without one, the current chapter is just put back
// into its normal state, and with neither the answer is false.
bool background::set_normal_mode() {
  if (chapter_next_) {
    // The old chapter is disposed before its slot is overwritten, while the slot still refers to
    // it.
    dispose_chapter(chapter_current_.get());
    chapter_current_ = chapter_next_.get();
    // Emptied so that the slot can take the following chapter; until one is loaded,
    // set_buffer_mode returns false.
    chapter_next_ = {};
  } else if (!chapter_current_) {
    return false;
  }
  chapter* c = chapter_current_.get();
  c->set_vorun_camera_pos();
  c->set_light_visible(true);
  c->set_particle_visible(true);
  c->set_scroll_obj_mode(ns_scene_ingame::scroll_obj_list::mode::NORMAL);
  // Lifts the pauses of the change, this time with the vorun included.
  set_move_pause(c, false, true);
  set_pos_z(c, POS_Z_CHAPTER_CURRENT);
  // Hidden before the reference is cleared, since afterwards there would be no strip left to hide.
  set_buffer_visible(current_buffer_.get(), false);
  current_buffer_ = {};
  game_event_mgr::instance().dispatch_scroll_obj_refresh(true);
  return true;
}

// Without a next chapter this gives 0, which a caller cannot tell from a real left edge at 0.
float background::chapter_next_left() const { return chapter_next_ ? chapter_next_->left() : 0.0f; }

// Gives 0 outside a change, as set_normal_mode clears the current strip.
float background::buffer_bridge_right_width() const {
  return current_buffer_ ? current_buffer_->bridge_right_width() : 0.0f;
}

}  // namespace ns_scene_game
