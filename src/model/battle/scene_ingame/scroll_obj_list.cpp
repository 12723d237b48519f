/*
 * Keeps one row of scenery filled around the camera. awake builds the row from the templates;
 * afterwards each step copies the live pieces into plain geometry, lets scroll_layout shift the
 * row and recycle a piece, and writes the centres back. A layer steps either in update or in
 * late_update, chosen by is_move_along_camera_. Both paths depend on the bounds taken from the
 * camera rectangle and on the camera x last seen, so these must be brought up to date before a row
 * is moved. Events from the game hub reach the same helpers.
 */
#include "src/model/battle/scene_ingame/scroll_obj_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"

namespace ns_scene_ingame {

void scroll_obj_list::set_prefab_items(std::vector<scroll_obj_abstract*> in_items) {
  prefab_items_.clear();
  for (scroll_obj_abstract* item : in_items) prefab_items_.emplace_back(item);
}

void scroll_obj_list::awake() {
  init();
  add_event();
  // Taken as the starting point for camera travel; left at 0, the first late step of a layer that
  // follows the camera would shift the row by the camera's full x.
  camera_pos_x_prev_ = camera_pos_x();
}

bool scroll_obj_list::init() {
  // Remembers the authored choice, because set_mode overwrites the working flag during a
  // transition and needs this value to return to.
  is_move_along_camera_origin_ = is_move_along_camera_;
  return init_items();
}

bool scroll_obj_list::init_items() {
  if (prefab_items_.empty()) return false;
  // Must come before the filling, which starts from the left bound and stops at the right one.
  refresh_bound();
  items_.clear();
  std::vector<float> widths;
  for (auto& prefab : prefab_items_) {
    scroll_obj_abstract* p = prefab.get();
    if (p) p->init();
    // A lost template still gets an entry, so slot indices keep matching prefab_items_; its -1
    // makes fill_row stop there.
    widths.push_back(p ? p->width() : -1.0f);
  }
  const auto slots = scroll_layout::fill_row(widths, bound_left_ + start_x_, bound_right_, padding_x_,
                                             use_padding_x_offset_);
  for (const scroll_layout::slot& s : slots) {
    scroll_obj_abstract* item = make_item(s.template_index, s.left);
    // A piece that cannot be made ends the row instead of leaving a hole in it.
    if (!item) break;
    items_.emplace_back(item);
  }
  return true;
}

scroll_obj_abstract* scroll_obj_list::make_item(int in_index, float in_left) {
  if (in_index < 0 || in_index >= static_cast<int>(prefab_items_.size())) return nullptr;
  scroll_obj_abstract* prefab = prefab_items_[in_index].get();
  if (!prefab) return nullptr;
  engine::game_object* obj = engine::templates::clone(prefab->game_obj(), &game_obj());
  if (!obj) return nullptr;
  // The templates are kept inactive, so the copy has to be switched on.
  obj->set_active(true);
  auto* item = obj->get_component<scroll_obj_abstract>();
  if (!item) {
    obj->destroy();
    return nullptr;
  }
  // The width must be known before placing, since set_pos_x adds half of it to the left edge.
  item->init();
  set_pos_x(item, in_left);
  return item;
}

bool scroll_obj_list::refresh_bound() {
  const auto r = ns_camera::camera_mgr::instance().camera_rect();
  if (!r) return false;
  bound_left_ = r->left();
  // The extra width covers the moment before a piece is recycled. With a view from 0 to 20 and a
  // widest piece of 8 the bound is 28, so a row filled from 0 still reaches 20 when its first 8
  // units have drifted out. Without a camera rectangle both bounds keep their old values.
  bound_right_ = r->left() + r->width() + calc_max_prefab_item_width();
  return true;
}

float scroll_obj_list::calc_max_prefab_item_width() {
  float out = 0.0f;
  for (auto& prefab : prefab_items_) {
    scroll_obj_abstract* p = prefab.get();
    if (!p) continue;
    p->init();
    out = std::max(out, p->width());
  }
  return out;
}

bool scroll_obj_list::set_pos_x(scroll_obj_abstract* in_item, float in_left) const {
  if (!in_item) return false;
  in_item->set_x(in_left + in_item->width() * 0.5f);
  return true;
}

float scroll_obj_list::get_pos_x_using_offset(float in_origin_x) const {
  return in_origin_x + padding_x_ + (use_padding_x_offset_ ? PADDING_OFFSET_X : 0.0f);
}

std::vector<scroll_layout::piece> scroll_obj_list::pieces() const {
  std::vector<scroll_layout::piece> out;
  out.reserve(items_.size());
  for (const auto& item : items_) {
    const scroll_obj_abstract* p = item.get();
    // A destroyed piece stays in the list as not present, so that index i here is still index i in
    // items_ when write_back runs.
    out.push_back(p ? scroll_layout::piece{p->x(), p->width(), true} : scroll_layout::piece{0.0f, 0.0f, false});
  }
  return out;
}

void scroll_obj_list::write_back(const std::vector<scroll_layout::piece>& in_pieces, int in_only) {
  for (int i = 0; i < static_cast<int>(in_pieces.size()) && i < static_cast<int>(items_.size()); ++i) {
    // The default -2 writes the whole row. It differs from the -1 with which shift_and_recycle
    // reports that nothing was recycled; passing that -1 on would write nothing.
    if (in_only != -2 && i != in_only) continue;
    if (scroll_obj_abstract* p = items_[i].get()) p->set_x(in_pieces[i].x);
  }
}

std::vector<scroll_obj_abstract*> scroll_obj_list::items() const {
  std::vector<scroll_obj_abstract*> out;
  for (const auto& item : items_) {
    if (item) out.push_back(item.get());
  }
  return out;
}

// Without in_is_move the shift is 0 and the call just recycles a piece that is already out of
// view. With it, a vel of 0.2 over half a second moves the row 0.1 to the left; a zero or negative
// speed or frame time returns before any recycling.
bool scroll_obj_list::refresh_items(bool in_is_move) {
  if (items_.empty()) return false;
  float step = 0.0f;
  if (in_is_move) {
    step = vel_ * game_mgr::instance().time_elapsed_origin();
    if (vel_ <= 0.0f || step <= 0.0f) return false;
  }
  auto row = pieces();
  scroll_layout::shift_and_recycle(row, -step, bound_left_, padding_x_, use_padding_x_offset_);
  write_back(row);
  return true;
}

bool scroll_obj_list::move(float in_move_elapsed) {
  if (items_.empty()) return false;
  auto row = pieces();
  // A positive value moves the row right, the opposite sign to the drift in refresh_items.
  scroll_layout::shift_and_recycle(row, in_move_elapsed, bound_left_, padding_x_, use_padding_x_offset_);
  write_back(row);
  return true;
}

bool scroll_obj_list::reset_pos(float in_left) {
  if (items_.empty()) return false;
  auto row = pieces();
  scroll_layout::lay_out_row(row, in_left, padding_x_, use_padding_x_offset_);
  write_back(row);
  return true;
}

bool scroll_obj_list::reset_prev_camera_pos() {
  camera_pos_x_prev_ = camera_pos_x();
  return true;
}

bool scroll_obj_list::set_mode(mode in_mode) {
  // In a transition the layer stays fixed in the world whatever was authored, so the camera can
  // travel past it; NORMAL brings the authored choice back.
  is_move_along_camera_ = in_mode == mode::TRANSITION ? false : is_move_along_camera_origin_;
  return true;
}

bool scroll_obj_list::set_layer(layer_enum::index in_layer) {
  if (in_layer == layer_enum::index::NONE || items_.empty()) return false;
  for (auto& item : items_) {
    if (item) item->set_layer(in_layer);
  }
  return true;
}

bool scroll_obj_list::set_layer_change(layer_enum::index in_standard_layer) {
  if (in_standard_layer == layer_enum::index::NONE || items_.empty()) return false;
  for (auto& item : items_) {
    if (item) item->set_layer_change(in_standard_layer);
  }
  return true;
}

bool scroll_obj_list::set_layer_restore() {
  if (items_.empty()) return false;
  for (auto& item : items_) {
    if (item) item->set_layer_restore();
  }
  return true;
}

bool scroll_obj_list::can_step() const {
  return !items_.empty() && !is_move_pause_ && !game_info_mgr::instance().is_pause();
}

bool scroll_obj_list::check_camera_move() {
  if (camera_pos_x() == camera_pos_x_prev_) return false;
  // A fixed layer does not move with the camera: the refresh stores the new camera x, renews the
  // bounds and may recycle a piece. The drift in update can then recycle a second one in the same
  // frame.
  onRefresh(true);
  return true;
}

bool scroll_obj_list::check_camera_move_along_camera() {
  const float x = camera_pos_x();
  if (x == camera_pos_x_prev_) return false;
  const float d = x - camera_pos_x_prev_;
  camera_pos_x_prev_ = x;
  // The bounds move with the camera before the row does, so the recycling inside move tests
  // against the new left edge. A camera going from 10 to 12 shifts the row by 2, which keeps it in
  // place on screen.
  refresh_bound();
  move(d);
  return true;
}

void scroll_obj_list::update() {
  // This test and its opposite in late_update split the layers between the two passes, so a layer
  // is not drifted twice in a frame unless the flag changes in between.
  if (is_move_along_camera_ || !can_step()) return;
  check_camera_move();
  refresh_items(true);
}

void scroll_obj_list::late_update() {
  if (!is_move_along_camera_ || !can_step()) return;
  check_camera_move_along_camera();
  refresh_items(true);
}

void scroll_obj_list::onRefresh(bool in_is_reset) {
  if (!is_active_and_enabled() || is_move_pause_) return;
  // Without a reset the old camera x is kept, so a layer that follows the camera still makes up
  // that travel in its next late step.
  if (in_is_reset) camera_pos_x_prev_ = camera_pos_x();
  refresh_bound();
  refresh_items(false);
}

// Moves the row left by the amount of the origin shift; zero and negative amounts are ignored.
// Unlike onRefresh it does not look at the pause flag, so a paused layer shifts as well.
void scroll_obj_list::onPosXRestore(float in_value) {
  if (in_value <= 0.0f) return;
  // Reading the camera again keeps a shift it has already made from counting as travel, which
  // would move a following row a second time.
  camera_pos_x_prev_ = camera_pos_x();
  refresh_bound();
  move(-in_value);
}

bool scroll_obj_list::add_event() {
  // When the base class answers false the hub is left untouched. remove_event has the same guard
  // and must name the same handlers, so a handler added here needs its counterpart there.
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_scroll_obj_refresh.add(this, &scroll_obj_list::onRefresh);
  hub.event_scroll_obj_layer_change.add(this, &scroll_obj_list::onLayerChange);
  hub.event_scroll_obj_layer_restore.add(this, &scroll_obj_list::onLayerRestore);
  hub.event_pos_x_restore.add(this, &scroll_obj_list::onPosXRestore);
  return true;
}

bool scroll_obj_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_scroll_obj_refresh.remove(this, &scroll_obj_list::onRefresh);
  hub.event_scroll_obj_layer_change.remove(this, &scroll_obj_list::onLayerChange);
  hub.event_scroll_obj_layer_restore.remove(this, &scroll_obj_list::onLayerRestore);
  hub.event_pos_x_restore.remove(this, &scroll_obj_list::onPosXRestore);
  return true;
}

float scroll_obj_list::camera_pos_x() const { return ns_camera::camera_mgr::instance().camera_local_x(); }
// The edges and the width are worked out from the live pieces at each call, so they follow every
// move but cost a copy of the row.
float scroll_obj_list::left() const { return scroll_layout::row_left(pieces()); }
float scroll_obj_list::right() const { return scroll_layout::row_right(pieces()); }
float scroll_obj_list::width() const { return scroll_layout::row_width(pieces()); }

}  // namespace ns_scene_ingame
