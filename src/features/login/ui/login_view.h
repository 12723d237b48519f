// login_view: what the login scene shows behind its popups (the title with its touch picture,
// the leaf and the loading gauge), and the templates of the login's popups and of the opening
// story's pages. Scene builders call build_scene once per login scene; the registration adds
// the templates.
#pragma once

namespace engine {
class game_object;
}

class login_view {
 public:
  static constexpr const char* TAG = "login_view";
  static constexpr int SORTING_ORDER = 10;

  static engine::game_object* build_scene();
  static void register_templates();
};
