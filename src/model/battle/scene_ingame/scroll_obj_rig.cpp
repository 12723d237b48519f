/*
 * Runs a one-time setup that records the width from the box collider and the default sorting layer
 * from the model's mesh renderer; later layer changes go to that cached renderer, so both
 * references must be set before init().
 */
#include "src/model/battle/scene_ingame/scroll_obj_rig.h"

#include "engine/core/game_object.h"
#include "src/framework/rig_model/model_rig_setting.h"
#include "src/framework/core/rect_center.h"

namespace ns_scene_ingame {

bool scroll_obj_rig::init() {
  // A repeated call does nothing, even when the first found no model or collider.
  if (did_init_) return false;
  did_init_ = true;
  engine::game_object* model = game_obj_model_.get();
  if (model && !model->get_component<ns_model::model_rig_setting>()) model->add_component<ns_model::model_rig_setting>();
  calc_width();
  // Has to precede set_layer_name_default(), which reads this cached renderer; without it
  // set_layer() also returns false.
  if (model) mesh_renderer_ = model->get_component<engine::mesh_renderer>();
  set_layer_name_default();
  return true;
}

bool scroll_obj_rig::calc_width() {
  const engine::box_collider_2d* box = collider_.get();
  if (!box) return false;
  const ns_rect::rect_center extent(box->offset().x, box->offset().y, box->size().x, box->size().y);
  width_ = box->size().x;
  width_h_ = extent.width_half();
  return true;
}

bool scroll_obj_rig::set_layer_name_default() {
  const engine::mesh_renderer* r = mesh_renderer_.get();
  if (!r) return false;
  layer_name_default_ = r->sorting_layer_name();
  return true;
}

bool scroll_obj_rig::set_layer(const std::string& in_layer_name) {
  engine::mesh_renderer* r = mesh_renderer_.get();
  if (!r || in_layer_name.empty()) return false;
  r->set_sorting_layer_name(in_layer_name);
  return true;
}

}  // namespace ns_scene_ingame
