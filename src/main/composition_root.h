// tenthwave::composition_root: the one place that makes and connects the game. Nothing in the
// framework, the game state or the views connects itself; ./play and every test fixture start
// the game through these named parts, in this order:
//   register_content  once per process: the sorting layers, every folder's registration (its
//                     tables, save kinds, templates and scenes, see registrar) and the few seams
//                     through which the framework reaches the game state
//   build_services    in a live app: the first scene's persistent services (clock, timer, scene
//                     manager, loaders, sound, loading canvas, back-key stack), each keeping the
//                     first instance
//   build_player_data the save-data manager and the play-time counter, also persistent
//   (start also connects the session to the main packet client; the run installs the HTTP
//   transport with install_transport)
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "src/services/registrar.h"

namespace engine {
class app;
namespace net {
class http_transport;
}
}

namespace tenthwave {

class composition_root {
 public:
  // What every folder of the game adds to it, each folder's registration called in turn.
  static registrar registrations();
  // Layers, every registration and the seams; calling it again re-registers the same.
  static void register_content(engine::app& in_app);
  // The persistent services; needs a running app (registered content).
  static void build_services();
  static void build_player_data();
  // Only the save kinds' managers of every registration (kept in registry order).
  static void register_save_kinds();
  // Only the data tables' loaders of every registration (kept in the fixed load order).
  static void register_tables();
  // Only the popup rows of every registration, without their templates: the registry knows the
  // built popups, which stay closed.
  static void register_popup_rows();
  // The HTTP transport the packet clients post through (null: none, requests queue); the run
  // installs its curl transport for its length.
  static void install_transport(engine::net::http_transport* in_transport);
  // All three, as ./play does before it enters the first scene.
  static void start(engine::app& in_app);
  // The first scene, the login, stepped until it has loaded the settings, the data tables and
  // every save kind (its local steps, a few frames); false when the scene cannot be loaded or
  // the local steps do not end within MAX_LOCAL_START_FRAMES.
  static bool enter_login(engine::app& in_app);
  static constexpr int MAX_LOCAL_START_FRAMES = 120;
  // Frames until the GAME scene is current (the login's whole way in, a new player's story
  // included, answered by whoever answers the login), at most in_max_seconds of unscaled time;
  // whether it is current.
  static bool enter_game(engine::app& in_app, double in_max_seconds);
  // Every folder's singletons back to a new process's state (tables emptied, stores and
  // managers fresh); what register_content installed stays, and the doors (stat sources, the
  // hero's kit, the hub's listeners) are connected again. Test fixtures call it.
  static void reset_state();

  // Each seam the root binds between the framework and the game, and whether it is bound now
  // (the start-up test checks that every one is).
  struct seam {
    std::string name;
    bool connected = false;
  };
  static std::vector<seam> seams();
};

}  // namespace tenthwave
