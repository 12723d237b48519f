// account_templates: the object templates of the account screen and its dialogs (account
// reset, nickname change, connect code shown and entered). Each root is the full-screen dark
// background of a popup with its window inside; the registration adds each under its registry
// path.
#pragma once

namespace engine {
class game_object;
}

class account_templates {
 public:
  static constexpr const char* TAG = "account_templates";

  static void build_account_manage(engine::game_object& root);
  static void build_account_reset(engine::game_object& root);
  static void build_nickname_change(engine::game_object& root);
  static void build_connect_code(engine::game_object& root);
  static void build_connect_code_input(engine::game_object& root);
};
