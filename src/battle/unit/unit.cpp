/*
 * Brings a battle unit to life, reuses it from the pool and tears it down, keeping its state in
 * one record and its icons in one UI object. init has to succeed before the rest is useful:
 * without a record the geometry getters answer nullopt or 0, and without a UI the buff calls
 * answer false. set_rect moves the marker boxes into the record, from which width, height and
 * rect_hit then read.
 */
#include "src/battle/unit/unit.h"

#include "engine/core/box_collider_2d.h"
#include "src/battle/objects/buff/buff_abstract.h"
#include "src/battle/objects/particle/particle_mgr.h"
#include "src/battle/unit/unit_mgr.h"

namespace ns_unit {

bool unit::init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) {
  if (!in_make_data) return false;
  if (!in_is_reuse) {
    if (did_init()) return false;
    if (!data_) data_ = std::make_unique<unit_data>();
    init_ui();
  } else if (!data_) {
    return false;  // only a unit made before can be reused
  }
  // On a first making the record and UI already exist when this fails, and set_did_init is not
  // reached. A retry then keeps the record, while init_ui disposes the old UI before building a
  // new one.
  if (!data_->set_base_info(in_make_data.get())) return false;
  data_->set_lv_info(in_make_data->lv(), in_make_data->awakening_lv());
  data_->set_did_init(true);
  return true;
}

bool unit::init_ui() {
  if (ui_) ui_->dispose();
  ui_ = std::make_unique<ui_scene>();
  return true;
}

void unit::set_x(float in_value) {
  engine::vec3 p = transform().local_position();
  p.x = in_value;
  transform().set_local_position(p);
}

void unit::set_y(float in_value) {
  engine::vec3 p = transform().local_position();
  p.y = in_value;
  p.z = in_value;
  transform().set_local_position(p);
}

std::optional<ns_rect::rect_center> unit::get_rect(std::string_view in_name) {
  for (engine::transform* child : transform().children()) {
    engine::game_object& obj = child->game_obj();
    if (!obj.alive() || obj.name() != in_name) continue;
    auto* box = obj.get_component<engine::box_collider_2d>();
    if (!box) continue;
    ns_rect::rect_center r(box->offset().x, box->offset().y, box->size().x, box->size().y);
    obj.destroy();
    // Returning at once also ends the walk over the children, which destroying one of them may
    // have changed.
    return r;
  }
  return std::nullopt;
}

bool unit::set_rect() {
  if (!data_) return false;
  // Works once per set of markers: they are used up here, so a second call would hand nullopt to
  // the record.
  data_->set_rect(get_rect("rect"));
  data_->set_rect_left(get_rect("rect_left"));
  data_->set_rect_flip(get_rect("rect_flip"));
  data_->set_rect_left_flip(get_rect("rect_left_flip"));
  if (unit_mgr::instance().is_hurt_enable_unit(data_->unit_type())) {
    data_->set_rect_hit(get_rect("rect_hit"));
    data_->set_rect_hit_flip(get_rect("rect_hit_flip"));
  }
  return true;
}

std::optional<ns_rect::rect_center> unit::rect_using_collider() const {
  if (!data_) return std::nullopt;
  return data_->get_rect(data_->is_flip());
}

float unit::width() const { return data_ ? data_->rect_width() : 0.0f; }

float unit::height() const { return data_ ? data_->rect_height() : 0.0f; }

std::optional<ns_rect::rect_center> unit::rect_hit() const {
  if (!data_) return std::nullopt;
  if (const auto& hit = data_->rect_hit_using_flip()) {
    // The stored box is relative to the feet: a unit at (3, 2) with a hit centre of (0.5, 1) is
    // hit around (3.5, 3).
    return ns_rect::rect_center(x() + hit->center_x(), y() + hit->center_y(), hit->width(), hit->height());
  }
  // The body's own centre offset is not used; a body 4 high is centred 2 above the feet. Without a
  // body box the area has size 0.
  return ns_rect::rect_center(x(), y() + height_half(), width(), height());
}

bool unit::buff_show(ns_buff::buff_enum::index in_buff_index, float in_ratio) {
  // The icon decides: when the list refuses it, no circle is started that buff_hide could not take
  // away again.
  if (!ui_ || !ui_->buff_show(in_buff_index, this, in_ratio)) return false;
  ns_particle::particle_mgr::instance().show_particle_buff(this, in_buff_index, true);
  return true;
}

bool unit::buff_hide(ns_buff::buff_enum::index in_buff_index) {
  if (!ui_ || !ui_->buff_hide(in_buff_index)) return false;
  ns_particle::particle_mgr::instance().hide_particle_buff(this, in_buff_index);
  return true;
}

ns_buff::buff_abstract* unit::buff_get(ns_buff::buff_enum::index in_buff_index) const {
  return ui_ ? ui_->buff_get(in_buff_index) : nullptr;
}

bool unit::reset_buff() {
  if (!ui_ || !ui_->buff_list()) return false;
  ui_->buff_list()->reset();
  return true;
}

void unit::dispose() {
  ComponentCustomCallback::dispose();
  // After this the getters fall back to their defaults and did_init is false, so a fresh init is
  // possible but a reuse is refused.
  if (ui_) {
    ui_->dispose();
    ui_.reset();
  }
  if (data_) {
    data_->dispose();
    data_.reset();
  }
}

}  // namespace ns_unit
