/*
 * Small helpers for skeletal models that check their pointers and then hand the work to the
 * engine's rig, renderer and skeleton objects. set_default_shader takes its shader from
 * skeleton_sprite_shader, which asks the loader anew on each call, so nothing is cached here.
 * Refusals come back as false, null or a zero vector, and only set_attachment logs its own.
 */
#include "src/framework/core/util_rig.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/rig_animation.h"
#include "src/framework/loader/shader_loader.h"
#include "src/framework/core/log_mgr.h"

util_rig& util_rig::instance() {
  static util_rig inst;
  return inst;
}

std::shared_ptr<const engine::shader> util_rig::skeleton_sprite_shader() const {
  const ns_loader::shader_loader* loader = ns_loader::shader_loader::instance();
  return loader ? loader->get_shader_skeleton_sprite() : nullptr;
}

bool util_rig::set_default_shader(engine::game_object* in_game_obj) const {
  if (!in_game_obj || !in_game_obj->alive()) return false;
  const auto shader = skeleton_sprite_shader();
  if (!shader) return false;
  // Checked before the renderer so that an object with a mesh but no rig keeps its own shader.
  if (!in_game_obj->get_component<engine::rig_animation>()) return false;
  auto* renderer = in_game_obj->get_component<engine::mesh_renderer>();
  if (!renderer) return false;
  engine::material& mat = renderer->material();
  // Shared pointers compare by address. A second call on the same object therefore returns false,
  // so false can also mean that nothing needed changing.
  if (mat.shader() == shader) return false;
  mat.set_shader(shader);
  return true;
}

bool util_rig::has_ani(const engine::rig_state* in_ani_state, std::string_view in_ani_name) const {
  if (!in_ani_state || in_ani_name.empty() || !in_ani_state->data()) return false;
  return in_ani_state->data()->find_animation(in_ani_name) != nullptr;
}

engine::vec2 util_rig::get_bone_pos(const engine::transform* in_animation_transform,
                                    const engine::rig_skeleton* in_skeleton, const engine::rig_bone* in_bone) const {
  if (!in_animation_transform || !in_bone) return {};
  // A null skeleton is accepted: the bone's stored position is then used as it stands.
  const engine::vec2 local = in_skeleton ? in_skeleton->bone_position(*in_bone) : in_bone->position;
  return in_animation_transform->transform_point(engine::vec3{local.x, local.y, 0.0f}).xy();
}

bool util_rig::set_attachment(engine::rig_skeleton* in_skeleton, std::string_view in_slot_name,
                              std::string_view in_attachment_name) const {
  if (!in_skeleton) {
    log_mgr::instance().log_error(TAG, "set_attachment error. skeleton null");
    return false;
  }
  if (in_slot_name.empty()) {
    log_mgr::instance().log_error(TAG, "set_attachment error. slot_name empty");
    return false;
  }
  // The skeleton refuses names it does not hold; say so rather than claim the swap happened.
  return in_skeleton->set_attachment(in_slot_name, in_attachment_name);
}
