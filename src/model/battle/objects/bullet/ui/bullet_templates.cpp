/*
 * Hands engine::templates one builder per bullet index, each adding to an object root the
 * components its kind of projectile needs. The path built from the index is the key a template is
 * registered under.
 */
#include "src/model/battle/objects/bullet/ui/bullet_templates.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/model/battle/objects/bullet/ui/bullet_img.h"
#include "src/model/battle/objects/bullet/ui/bullet_particle.h"
#include "src/model/battle/objects/bullet/ui/bullet_rig.h"

namespace ns_bullet {

namespace {

// Index 3 gives "prefab/bullet/3".
std::string path_of(int in_index) { return "prefab/bullet/" + std::to_string(in_index); }

}  // namespace

void bullet_templates::register_all() {
  // The builder does not capture i, so these three templates are identical; any difference in
  // flight has to come from the bullet's data.
  for (int i : {0, 1, 2}) {
    engine::templates::add(path_of(i), [](engine::game_object& root) {
      root.add_component<engine::mesh_renderer>();
      root.add_component<bullet_img>();
    });
  }
  engine::templates::add(path_of(3), [](engine::game_object& root) {
    // bullet_rig::reset_setting() looks this renderer up on its own object.
    root.add_component<engine::mesh_renderer>();
    root.add_component<engine::rig_animation>(RIG);
    root.add_component<bullet_rig>();
  });
  engine::templates::add(path_of(4), [](engine::game_object& root) {
    auto* system = root.add_component<engine::particle_system>();
    system->set_duration(0.5f);
    // Looping keeps particles coming on flights longer than the half-second cycle: a flight of 2
    // seconds spans four cycles.
    system->set_loop(true);
    system->set_start_lifetime(0.5f);
    root.add_component<bullet_particle>();
  });
}

}  // namespace ns_bullet
