/*
 * Keeps the first loader across scenes, lets a later one leave before it can replace instance_,
 * and has start pass the shader to check_null.
 */
#include "src/framework/loader/shader_loader.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

namespace ns_loader {

void shader_loader::awake() {
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
}

void shader_loader::start() {
  util_mgr::instance().check_null(TAG, shader_skeleton_sprite_.get(), "shader_skeleton_sprite");
}

}  // namespace ns_loader
