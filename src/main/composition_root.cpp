#include "src/main/composition_root.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/app/popup/ui/popup_templates.h"
#include "src/app/scene/ui/scene_builders.h"
#include "src/app/shell/resource_loader_hook.h"
#include "src/core/factory_loader.h"
#include "src/core/game/play_time_updater.h"
#include "src/core/layer_mgr.h"
#include "src/main/persistent_objects.h"
#include "src/player/core_save_seam.h"
#include "src/player/save_data_mgr.h"

namespace tenthwave {

void composition_root::register_content(engine::app& in_app) {
  layer_mgr::instance().apply_to_engine();
  popup_templates::register_all();
  ns_scene::scene_builders::register_all(in_app);
  // The framework's object factories load through the game's resource loader.
  ns_loader::resource_loader_hook::install();
  ns_save_data::core_save_seam::install();
}

void composition_root::build_services() { persistent_objects::build(); }

void composition_root::build_player_data() {
  if (!engine::app::current()) return;
  if (!ns_save_data::save_data_mgr::instance()) {
    engine::game_object* persistent = engine::game_object::create("persistent");
    persistent->dont_destroy_on_load();
    persistent->add_component<play_time_updater>();
    persistent->add_component<ns_save_data::save_data_mgr>();
  }
}

void composition_root::start(engine::app& in_app) {
  register_content(in_app);
  build_services();
  build_player_data();
}

std::vector<composition_root::seam> composition_root::seams() {
  const auto& loader = ns_factory::factory_loader::hooks();
  return {
      {"factory_loader.load_direct", static_cast<bool>(loader.load_direct)},
      {"factory_loader.load", static_cast<bool>(loader.load)},
  };
}

}  // namespace tenthwave
