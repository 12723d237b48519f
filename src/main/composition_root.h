// tenthwave::composition_root: the one place that makes and connects the game. Nothing in the
// framework, the game state or the views connects itself; ./play and every test fixture start
// the game through these named parts, in this order:
//   register_content  once per process: object templates (popups, scenes, the sample battle
//                     units with their kinds' components), the sorting layers,
//                     the save kinds, the data tables' loaders and the few seams through which the
//                     framework reaches the game state
//   build_services    in a live app: the first scene's persistent services (clock, timer, scene
//                     manager, loaders, sound, loading canvas, back-key stack), each keeping the
//                     first instance
//   build_player_data the save-data manager and the play-time counter, also persistent
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {
class app;
}

namespace tenthwave {

class composition_root {
 public:
  // Templates, scenes of the app, layers and seams; calling it again re-registers the same.
  static void register_content(engine::app& in_app);
  // The persistent services; needs a running app (registered content).
  static void build_services();
  static void build_player_data();
  // The sample units' templates under their kinds' paths, each root carrying its kind's actor
  // (hero, soldier, monster), so the battle scenes' unit lists can make them.
  static void register_unit_templates();
  // Each save kind's manager, for the save-data manager's registry (kept in registry order).
  static void register_save_kinds();
  // Each data table's loader, for the game manager's ordered load and language reset.
  static void register_tables();
  // The owners of the reward types whose subsystems are built, for the reward granting.
  static void register_reward_takers();
  // Both, then the settings and save kinds read from the persistent data folder: what ./play does
  // before it enters the first scene.
  static void start(engine::app& in_app);

  // Each seam the root binds (framework seams, save kinds, data tables, sample unit templates),
  // and whether it is bound now (the start-up test checks that every one is).
  struct seam {
    std::string name;
    bool connected = false;
  };
  static std::vector<seam> seams();
};

}  // namespace tenthwave
