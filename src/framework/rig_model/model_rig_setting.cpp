/*
 * Takes the mesh renderer from its own object, passes it to util_mgr for the settings reset, and
 * compares its shader with the one util_rig holds. The restoring routine loops on that same
 * comparison.
 */
#include "src/framework/rig_model/model_rig_setting.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/rig_animation.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_rig.h"

namespace ns_model {

void model_rig_setting::awake() { reset_renderer_setting(); }

bool model_rig_setting::reset_renderer_setting() {
  auto* renderer = get_component<engine::mesh_renderer>();
  if (!renderer) return false;
  return util_mgr::instance().reset_mesh_renderer_setting(renderer);
}

bool model_rig_setting::is_proper_shader() const {
  const auto shader = util_rig::instance().skeleton_sprite_shader();
  // Without the null check, a material with no shader would compare equal to a shader that is not
  // loaded yet.
  if (!shader || !get_component<engine::rig_animation>()) return false;
  auto* renderer = get_component<engine::mesh_renderer>();
  if (!renderer) return false;
  // Reads without making the renderer its own material copy.
  const engine::material* mat =
      renderer->has_instance_material() ? &renderer->material() : renderer->shared_material().get();
  return mat && mat->shader() == shader;
}

engine::routine model_rig_setting::set_default_shader() {
  co_await engine::wait_seconds{0.1f};
  // A missing shader, rig animation or renderer also reads as not proper, so the loop keeps
  // retrying while one of them is absent.
  while (!is_proper_shader()) {
    util_rig::instance().set_default_shader(&game_obj());
    co_await engine::wait_seconds{0.1f};
  }
}

}  // namespace ns_model
