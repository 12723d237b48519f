/*
 * Positions a model by a marker box. init_model and take_rect may come in either order, but
 * reset_model_pos needs the object from the first and the box from the second. dispose drops the
 * wrapper alone, so the position can still be set afterwards.
 */
#include "src/framework/rig_model/model_rig_box.h"

#include <utility>

#include "engine/render/mesh_renderer.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_transform.h"

namespace ns_model {

bool model_rig_box::init_model(engine::game_object* in_model_obj) {
  model_obj_ = in_model_obj;
  if (!in_model_obj) return false;
  // Built in a local and moved to model_ once init succeeds, so model() does not hand out a
  // half-bound wrapper.
  auto model = std::make_unique<model_rig>();
  if (!model->init(in_model_obj)) return false;
  model_ = std::move(model);
  util_mgr::instance().reset_mesh_renderer_setting(in_model_obj->get_component<engine::mesh_renderer>());
  return true;
}

bool model_rig_box::take_rect(engine::box_collider_2d* in_collider) {
  if (!in_collider) return false;
  // Offset and size are copied before the marker's object, and the collider with it, is destroyed.
  const engine::vec2 offset = in_collider->offset();
  const engine::vec2 size = in_collider->size();
  rect_ = ns_rect::rect_center(offset.x, offset.y, size.x, size.y);
  has_rect_ = true;
  in_collider->game_obj().destroy();
  return true;
}

bool model_rig_box::reset_model_pos(ANCHOR_PRESET in_anchor) {
  if (!model_obj_ || !has_rect_) return false;
  const engine::vec2 p = util_transform::instance().calc_anchor(in_anchor, rect_.center_x(), rect_.center_y(),
                                                                rect_.width_half(), rect_.height_half());
  model_obj_->transform().set_local_position({p.x, p.y, 0.0f});
  return true;
}

void model_rig_box::dispose() {
  if (!model_) return;
  model_->dispose();
  model_.reset();
}

}  // namespace ns_model
