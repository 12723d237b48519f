/*
 * Supplies the loader's skeleton shader to the rig helper and keeps an object's renderer on it. On
 * awake the hook goes in before the renderer settings are reset. The coroutine then serves objects
 * whose shader has to be corrected later, by retrying until the check passes.
 */
#include "src/app/model/model_rig_setting.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/rig_animation.h"
#include "src/app/loader/shader_loader.h"
#include "src/core/util_mgr.h"
#include "src/core/util_rig.h"

namespace ns_model {

namespace {

// Null while no loader instance exists; callers must expect that.
std::shared_ptr<const engine::shader> loader_skeleton_shader() {
  ns_loader::shader_loader* loader = ns_loader::shader_loader::instance();
  return loader ? loader->get_shader_skeleton_sprite() : nullptr;
}

}  // namespace

// Fills the hook only when it is empty, so repeated awakes keep the one already set.
void model_rig_setting::install_shader_hook() {
  util_rig& u = util_rig::instance();
  if (!u.skeleton_sprite_shader_hook) u.skeleton_sprite_shader_hook = loader_skeleton_shader;
}

void model_rig_setting::awake() {
  install_shader_hook();
  reset_renderer_setting();
}

bool model_rig_setting::reset_renderer_setting() {
  auto* renderer = get_component<engine::mesh_renderer>();
  if (!renderer) return false;
  return util_mgr::instance().reset_mesh_renderer_setting(renderer);
}

bool model_rig_setting::is_proper_shader() const {
  const auto shader = loader_skeleton_shader();
  // Without this test, a missing loader shader could match a material that has no shader.
  if (!shader || !get_component<engine::rig_animation>()) return false;
  auto* renderer = get_component<engine::mesh_renderer>();
  if (!renderer) return false;
  // Reads without making the renderer its own material copy.
  const engine::material* mat =
      renderer->has_instance_material() ? &renderer->material() : renderer->shared_material().get();
  return mat && mat->shader() == shader;
}

// Waits before the first check, then retries every 0.1 seconds. It ends by itself only when the
// loader's shader, a rig animation and a mesh renderer with that shader are all present.
engine::routine model_rig_setting::set_default_shader() {
  co_await engine::wait_seconds{0.1f};
  while (!is_proper_shader()) {
    util_rig::instance().set_default_shader(&game_obj());
    co_await engine::wait_seconds{0.1f};
  }
}

}  // namespace ns_model
