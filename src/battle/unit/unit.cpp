#include "src/battle/unit/unit.h"

#include "engine/core/box_collider_2d.h"
#include "src/battle/objects/buff/buff_abstract.h"
#include "src/battle/objects/particle/particle_mgr.h"

namespace ns_unit {

bool unit::init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) {
  if (!in_make_data) return false;
  if (!in_is_reuse) {
    if (did_init_) return false;
    init_ui();
  } else if (!ui_) {
    return false;  // only a unit made before can be reused
  }
  data_ = *in_make_data;
  did_init_ = true;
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
    return r;
  }
  return std::nullopt;
}

bool unit::set_rect() {
  if (!data_) return false;
  rect_ = get_rect("rect");
  rect_left_ = get_rect("rect_left");
  rect_flip_ = get_rect("rect_flip");
  rect_left_flip_ = get_rect("rect_left_flip");
  return true;
}

std::optional<ns_rect::rect_center> unit::rect_using_collider() const {
  if (!data_) return std::nullopt;
  return is_flip_ ? rect_flip_ : rect_;
}

float unit::width() const {
  const auto box = rect_using_collider();
  return box ? box->width() : 0.0f;
}

float unit::height() const {
  const auto box = rect_using_collider();
  return box ? box->height() : 0.0f;
}

bool unit::buff_show(ns_buff::buff_enum::index in_buff_index, float in_ratio) {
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
  if (ui_) {
    ui_->dispose();
    ui_.reset();
  }
}

}  // namespace ns_unit
