/*
 * Adds the mesh renderer on waking, keeping one that is already there.
 */
#include "engine/rig/rig_animation.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void rig_animation::awake() {
  if (!get_component<mesh_renderer>()) game_obj().add_component<mesh_renderer>();
}

}  // namespace engine
